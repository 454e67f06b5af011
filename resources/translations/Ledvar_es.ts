<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Servicio anual</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Registros libres</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Fecha del último servicio anual</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Estado especial</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>¿Desea renovar el servicio anual
para el dispositivo actual?</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>Reporte de PLU</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de reporte</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Reporte X</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Imprimir todos los códigos PLU programados</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Imprimir todos los códigos PLU exentos programados</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Imprimir todos los códigos PLU exentos vendidos</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Imprimir todos los códigos PLU no vendidos</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Formato corto del reporte</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Formato completo del reporte</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Formato completo</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>BarcodeScannerSettingsDialog</name>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Equipos con configuración Bluetooth</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>&gt;HHHHHHHHHHHH; </source>
        <translation>&gt;HHHHHHHHHHHH; </translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Lector de barras</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Prueba de comunicación</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Obtener el estado del terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;o el estado y los parámetros&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;de un pago ejecutado anteriormente.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Completar la última transacción</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Este método inicia un procedimiento de liquidación y&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;de comprobante en el terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Cada transacción autorizada con éxito&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;debe completarse con este método.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Si el llamante envía una nueva solicitud Purchase&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;antes de completar la última transacción,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;el terminal devolverá un error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Cancelar la última transacción</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Este método inicia&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;un procedimiento de reverso automático&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;en el terminal. El método&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;puede usarse para la última transacción autorizada con éxito&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;que no se haya completado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Enviar registro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Envío de un archivo de registro&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;desde el terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;al servidor de myPOS.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Si desea usar más de un pago con el protocolo &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt;, puede programar otro en la pestaña &lt;span style=&quot; font-weight:700;&quot;&gt;Pagos&lt;/span&gt;. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;El nombre del pago debe empezar por &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Por ejemplo: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, con &apos;N.º etiqueta NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - con tarjetas de crédito / débito&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Balanza BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Balanza Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Balanza CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Dirección MAC (solo lectura)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>Este equipo no tiene configuración de periféricos Bluetooth.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>vinculado al pago</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>el pago se cambiará a &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Se programará un pago %1 en la posición que usted eligió.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Se programó un pago %1 en la posición que usted eligió.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Se programaron %1 pagos %2.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Pago %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>N.º etiqueta NAP</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Seleccione &apos;%1&apos; o &apos;%2&apos; para &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Seleccione algún valor de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Seleccione el pago que se sobrescribirá</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Primero lea los datos con</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(botón)</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>La dirección MAC solo admite dígitos hexadecimales, 12 como máximo.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>No usado</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Valor libre</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Registro con CRC erróneo</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Error de CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Cambio de tasas de impuesto</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Cambio de punto decimal</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Cambio de encabezado</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Memoria fiscal desconectada</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Impresora desconectada</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Error de tarjeta SD</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID de memoria fiscal</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Datos adicionales</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Fin de uso de la MF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Cambio de ID CID de tarjeta SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID de datos del terminal</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Cambio de SW</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Comando END recibido</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Cambio de moneda</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Para realizar esta acción, el equipo debe estar conectado al PC.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Datos no reconocidos</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Registro con longitud errónea</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Registro con tipo erróneo</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Contador de comprobantes</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Fiscales</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Contador total de comprobantes</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Contador de puestas a cero</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Total de puestas a cero</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Venta total</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Redondeo del total de ventas</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Redondeo del total de devoluciones</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Anulación</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Entrada de efectivo (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Salida de efectivo (PO)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>uds.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Suma &apos;EFECTIVO&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Datos no analizados</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Venta total por grupos de impuesto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Venta por grupo de impuesto</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>Grupo de IVA</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>N.º comprobante</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Número de DE actual</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tasa de impuesto</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>N.º de línea de encabezado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>Ocurrido</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Contraseña SD</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Contador de reportes Z </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>N.º comprobante</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>N.º equipo fiscal</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>N.º MF</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Código ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>N.º IVA</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>N.º registro</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>Tipo IVA</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Registro dañado</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>EIK según BULSTAT</translation>
    </message>
    <message>
        <source>EGN</source>
        <translation>EGN</translation>
    </message>
    <message>
        <source>LNC</source>
        <translation>LNC</translation>
    </message>
    <message>
        <source>service number</source>
        <translation>número de servicio</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Desbordamiento de MF</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Cambio de propietario</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Registro terminado</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Baja definitiva</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Daño en la MF que impide su lectura</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Registro erróneo en MF</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Error de puesta en servicio</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>Tras finalizar las pruebas de campo</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Suspensión temporal de actividad</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>N.º equipo fiscal</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>N.º MF</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>N.º IVA</translation>
    </message>
    <message>
        <source>EIK</source>
        <translation>EIK</translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation>Tipo EIK</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>N.º de línea de encabezado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Fecha del suceso</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Fecha de corrección</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Motivo del cambio</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Contraseña SD</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Datos adicionales</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Error de CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Cambio de tasas de impuesto</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Cambio de punto decimal</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Cambio de encabezado</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Memoria fiscal desconectada</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Impresora desconectada</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Error de tarjeta SD</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID de memoria fiscal</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Fin de uso de la MF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Cambio de ID CID de tarjeta SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID de datos del terminal</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Cambio de SW</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Cambio del parámetro de moneda</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Venta por grupo de impuesto</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Importe de venta por grupo de impuesto</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tasa de impuesto</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>N.º comprobante</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Número de DE actual</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Venta total</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Devolución - reclamación</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Devolución - error del operador</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Devolución - otro motivo</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>uds.</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>por un importe de</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Devoluciones</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Anulación</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Entrada de efectivo (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Salida de efectivo (PO)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Datos no analizados</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Venta total por grupos de impuesto</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>REPORTE TOTAL</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Los importes no se convierten: el tipo de cambio es 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>No hay datos adicionales en la dirección</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Descripción del parámetro de moneda actual</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Tipo de cambio de la moneda</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Los importes no se convierten: el registro está dañado</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Código de registro de la máquina</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Error de CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Cambio de tasas de impuesto</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tasa de impuesto</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Servicio anual</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Comando END recibido</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Registro con CRC erróneo</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Registro con longitud errónea</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Registro con tipo erróneo</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Datos no reconocidos</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>VENTAS</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>DEVOLUCIÓN DE VENTAS</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>COMPRAS</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>DEVOLUCIÓN DE COMPRAS</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>N.º equipo fiscal</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>N.º IVA</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>N.º registro</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Contraseña de la autoridad fiscal</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>FDR ID</source>
        <translation>FDR ID</translation>
    </message>
    <message>
        <source>NAP ID</source>
        <translation>NAP ID</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Error de CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Cambio de tasas de impuesto</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tasa de impuesto</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Cambio de punto decimal</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Cambio de ID CID de tarjeta SD</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Contraseña SD</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>Ajuste de IVA</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Importe ingresado</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Importe retirado</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Importe no anulable</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>N.º serie</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>N.º de línea de encabezado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>Contraseña SD</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Error de CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Cambio de tasas de impuesto</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Cambio de punto decimal</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Cambio del número de identificación fiscal</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Cambio de ID CID de tarjeta SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID de datos del terminal</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Fin de uso de la MF</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>N.º equipo fiscal</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>N.º MF</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Código ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tasa de impuesto</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Contador de informes Z</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Contador total de tiques fiscales</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Contador total de tiques de devolución</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Tiques fiscales en el informe / contador total</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Tiques de devolución en el informe / contador total</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>Contador CMOS en el informe / contador total</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Venta total</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>redondeado</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Venta total en efectivo</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Venta total con otros pagos</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Venta total de devoluciones</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation>RAPORT FISKALNY DOBOWY</translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation>Fecha inicio de ventas</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Fecha fin de ventas</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Venta grupo de impuesto </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Venta grupo exento</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Total grupos de impuesto (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Venta total grupos de impuesto (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>Contador CMOS</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Cambios de programación</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>N.º de anulaciones</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Total anulaciones</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Comprobantes de venta</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Nombre de moneda</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Total grupo de impuesto</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Registro con longitud errónea</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Registro con tipo erróneo</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Registro con CRC erróneo</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Datos no reconocidos</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>No se puede leer la imagen de la memoria fiscal: es demasiado corta o no es texto hexadecimal.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Reporte periódico de la MF</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>N.º IVA</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>ACUMULADO</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>N.º equipo fiscal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Número de identificación fiscal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Error de CMOS</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>LÍMITE DE PUESTAS A CERO CMOS SUPERADO</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Cambio de tasas de impuesto</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tasa de impuesto</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Fin de uso de la MF</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>FIN DE REGISTROS MF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Cambio de ID CID de tarjeta SD</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>existe</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <source>full</source>
        <translation>lleno</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>cierre forzado</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Primer número de reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Último número de reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Primera fecha de reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Última fecha de reporte &apos;Z&apos; diario</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>CERRADO</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>MOTIVO DEL CIERRE</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Cambio de SW</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Cambio de moneda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>REPORTE TOTAL</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>PERIÓDICO</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>MENSUAL</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>EN EL MES</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>No se encontraron registros para el período seleccionado</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>No se encontraron registros para los números de reporte seleccionados</translation>
    </message>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Informes diarios que faltan en la memoria</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Informe diario dañado, fuera de los totales</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Informes diarios dañados, fuera de los totales</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>registro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tipo de registro no reconocido</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Registro inicial</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Código de registro de la máquina</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>N.º de línea de encabezado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Reporte &apos;Z&apos; diario</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Comprobante</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>No se pudo abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Intente seleccionar otra carpeta</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>No se puede abrir el archivo: %1. Error %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>Se leyeron %1 de los %2 bytes del archivo %3.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Reporte de comprobantes (por cliente)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Seleccionar período</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Customer TIN</source>
        <translation>ID fiscal del cliente</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Leer Ex</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>N.º de comprobante</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Total del comprobante</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Descuento/Recargo</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ID fiscal</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>N.º IVA</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>Nombre PLU</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>Cant. PLU</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Introducir datos adicionales</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Código de acción</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Código de control</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Código de servicio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CommandConsoleDialog</name>
    <message>
        <source>Test Command</source>
        <translation>Comando de prueba</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Código del comando</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Datos del comando</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Reenviar el último comando (con el mismo número de secuencia)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Intentar mostrar el recibo completo al leer el código QR con el comando 116 / 0x74</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Ubicación del archivo del último recibo (solo para el comando 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Datos enviados hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Datos de respuesta</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Datos de respuesta hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Datos de entrada no válidos</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Use valores de %1 a 254 o de 0x%2 a 0xFE</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Seleccionar empresa y país</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DailyRepDialog</name>
    <message>
        <source>Daily Report</source>
        <translation>Reporte diario</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de reporte</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Reporte X</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Imprimir códigos PLU</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Guardar datos de operadores</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Formato corto del reporte</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Impresión resumida</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Formato completo del reporte</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Impresión detallada</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Días con aviso antes de bloquear el dispositivo</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Bloquear después de la fecha de servicio</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Contraseña de servicio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Fecha de servicio</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Valor no válido o no establecido</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>La lectura no leyó todos los campos: rellene cada uno para establecerlos.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Información del día actual</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Último registro Z</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>N.º siguiente documento</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>N.º siguiente factura</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Fecha del último servicio anual</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Suma de pagos</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>DepartmentDelegate</name>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation>Reporte de departamentos</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de reporte</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Reporte Z periódico</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Reporte X periódico</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Reporte X</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Imprimir todos los departamentos</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Formato corto del reporte.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Formato completo del reporte.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Formato completo</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Esta operación provocará un desbordamiento</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Vínculo de impuesto incorrecto</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>No está autorizado a realizar más transacciones en este comprobante</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>No está autorizado a realizar más pagos en este comprobante</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Intento de registrar una venta con importe cero</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Intento de registrar una venta después de haber iniciado el pago</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>No está autorizado para la operación elegida</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Vínculo de impuesto desactivado</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>N.º de factura ilimitado</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Fecha/hora errónea</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Se ha introducido más de un punto decimal</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Demasiados signos más/menos</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Posición incorrecta del signo más/menos</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Símbolo incorrecto - por ejemplo, un código de barras que no contiene solo dígitos</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Demasiados dígitos después del punto decimal</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Se han introducido más caracteres de los permitidos</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Intento de salir del modo de venta con un comprobante fiscal abierto y sin pago</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>En este caso, ha pulsado una tecla equivocada</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>El valor está fuera del rango permitido</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>La operación de recargo o descuento está prohibida</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>La operación &apos;ANULAR&apos; no es posible</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Intento de anular una transacción inexistente</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Intento de pago antes de abrir el comprobante</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Intento de vender un PLU con una cantidad mayor que su existencia</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Comunicación incorrecta entre la caja registradora y la balanza electrónica</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Nombre vacío</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>La memoria fiscal está llena</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>La memoria fiscal está casi llena</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Código de barras incorrecto (dígito de control erróneo)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Intento de registrar una venta o un reporte con código de barras cero</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Intento de programar un PLU con un código de barras de peso</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Intento de vender o de hacer un reporte con un código de barras no programado</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Intento de programar un código de barras ya existente</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Total de código de barras de peso</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Nombre repetido</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Cadena SHA1 incorrecta</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Nombre de moneda no programado</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Encabezado no programado</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Tasas de impuesto no programadas</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>El chip no existe</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>La tarjeta SD no está vacía</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Tarjeta SD incorrecta</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>Tarjeta SD - archivo no encontrado</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>Tarjeta SD - no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>Tarjeta SD - no se puede reescribir</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>Tarjeta SD - error de escritura</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Certificado no introducido</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>La memoria fiscal no existe</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Datos incorrectos en la MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Error en registro de la MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Error de tamaño de la MF !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Tamaño de la MF cambiado !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Faltan datos del servidor</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Comando de fin recibido</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Reporte diario con la misma fecha</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Desbordamiento mín.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>El reporte financiero diario está lleno</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Más de 24 horas desde el primer comprobante sin emitir el reporte Z diario</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>El reporte por operadores está lleno</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>El reporte por PLU está lleno</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Desbordamiento del reporte periódico</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>La fecha actual es posterior a la del servicio</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>El DE está lleno</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Desbordamiento máx.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Se requiere reporte Z periódico</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Debe emitir el reporte Z diario antes de ejecutar la operación solicitada</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Debe emitir el reporte Z por operadores antes de ejecutar la operación solicitada</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Debe emitir el reporte Z por PLU/artículos antes de ejecutar la operación solicitada</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Debe emitir el reporte Z por categorías antes de ejecutar la operación solicitada</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>El DE no está vacío</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Está prohibido cambiar el valor de este campo</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM no activo</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM diferente</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM no existe</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminal: espacio insuficiente</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminal: tiempo agotado</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminal diferente</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminal: respuesta errónea</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminal: tarjeta SIM bloqueada</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Debe realizar la transferencia manual antes de ejecutar la operación solicitada.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminal: tarjeta SIM diferente</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminal: comunicación con el servidor</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminal: el servidor no lo permite</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminal: datos incorrectos del servidor</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>El archivo FTP existe</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Se necesita Vantor</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>El terminal no está vacío</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminal: comunicación de ID de operador</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Operación prohibida</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Valor no introducido</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Configuración FTP incorrecta</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>DRAVK casi alcanzado</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Tarjeta SD errónea</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>Tarjeta SD cambiada</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Tarjeta SD inexistente</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>Tarjeta SD llena</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>Tarjeta SD vacía</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Sin papel</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Servicio anual</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Sin tarjeta SIM</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Enviar datos al servidor</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Obtener estado del equipo</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Decodificar estado desde texto</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Formato de texto de los bytes de estado no válido.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Debe ser del tipo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Byte de estado 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Byte de estado 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Byte de estado 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Byte de estado 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Byte de estado 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Byte de estado 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Error de sintaxis</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Comando no válido</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Fecha y hora no configuradas</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Sin visor externo</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Error de impresora</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Error general 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>No usado</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Desbordamiento de sumas</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Comando prohibido</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Memoria puesta a cero</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Error de cortador</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Contraseña errónea</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Sin papel</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Queda poco papel</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Sin papel (diario)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Comprobante fiscal abierto</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Queda poco papel (diario)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Comprobante no fiscal abierto</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Impresión habilitada</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Error al escribir en la MF</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Registro erróneo en MF</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>La MF está casi llena</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>La MF está llena</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Error general 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Desbordamiento de MF</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>El equipo está fiscalizado</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Tasas de impuesto configuradas</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Números de serie configurados</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Se abrió la sesión de transferencia de datos</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Código de error o desbordamiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Obtener estado</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Bloqueado a las 24H</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Distinto de cero</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Reporte diario</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Reporte de operadores</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Idioma (Apagado-ruso/Encendido-kazajo)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>DE cambiado</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Baja temporal</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Cantidad SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL del servidor de telecom.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Primero lea los datos con</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(botón)</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: el valor es demasiado largo para un solo comando (como máximo %2 bytes)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Rellenar registros de servicio</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Modo servicio</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Registros libres que quedan</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Registros libres</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>Registros de errores CMOS</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>Líneas del DE</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Estado especial</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Rellenar registros</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduzca los datos en los campos obligatorios.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>¿Desea rellenar
el DE del equipo actual</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> y la MF</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>Líneas libres del DE</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Líneas libres</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Leer DE de la tarjeta SD</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Por número</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>Por número de devolución</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>Por número de comprobante no fiscal</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>Por reporte</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Por fecha    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Tipo de comprobantes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Comprobantes fiscales</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datos tal como se imprimen en el comprobante.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Formato extendido</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Datos estructurados para exportar.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Exportar el archivo DE a un documento      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>csv</translation>
    </message>
    <message>
        <source>xls</source>
        <translation>xls</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Nombre del archivo de salida:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>La lectura del DE del dispositivo se detuvo.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>La lectura del DE del dispositivo falló.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>Por número fiscal</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>¿Desea guardar los datos leídos antes de la parada?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Datos de entrada no válidos</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Los datos leídos antes de la parada están guardados.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>El DE se ha leído correctamente.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>No se encontraron comprobantes para</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>No se pudo abrir el archivo %1 para escritura.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Seleccione una de las opciones</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>No se pudo abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Selección actual: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Intente seleccionar otra carpeta</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>El DE llegó sin su línea final y puede estar incompleto.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Leer DE de la tarjeta SD</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>Por número de documento</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>Por número de reporte Z</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>Por fecha del documento</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Tipo de comprobantes</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Comprobantes fiscales</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Reportes Z</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Todos los comprobantes fiscales</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Comprobantes de servicio</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Entradas / salidas de efectivo</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>Reportes X</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Operaciones de servicio</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Tipo de lectura</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datos tal como se imprimen en el comprobante.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Formato extendido</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Datos estructurados para exportar.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Exportar los datos a un archivo csv</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Ubicación del archivo de salida</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Leer DE de la tarjeta SD</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Por número</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Por fecha    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Tipo de comprobantes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Comprobantes fiscales</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>Reporte de MF</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>No fiscales</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datos tal como se imprimen en el comprobante.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Formato extendido</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Datos estructurados para exportar.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Leer EJT de la tarjeta SD</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>Número de tarjeta SD</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reportes</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>Desde número:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>Hasta número:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>Desde fecha:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Hasta fecha:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Total de reportes:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>Por artículos</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>Por n.º de reporte</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>Por período</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>Por nombre de artículo</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Nombre exacto</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Contiene el nombre</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Productos con impuesto especial</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>Por tipo de IVA</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>Por nombre de artículo y tipo de IVA</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Solo reportes</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Comprobantes fiscales</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Comprobantes anulados</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Documentos no fiscales</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>Por reportes</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datos tal como se imprimen en el comprobante.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Datos estructurados para exportarlos.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Formato completo</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>por número de reporte diario</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Por número</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>por fecha de reporte diario</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Por fecha    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>por mes de reporte diario</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Seleccione cualquier fecha del mes deseado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Carpeta de reportes</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Columnas por página</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>con tabla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Guardar reporte(s) en archivo txt en disco</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Imprimir reporte en la impresora del PC</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Reporte periódico del EJT</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>LÍMITE DE PUESTAS A CERO CMOS SUPERADO</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Cambio de moneda</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Nombre de moneda</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>POS.</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>CANTIDAD</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTE</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>NÚMERO DE TARJETA</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>N.º ECR ID</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>DESDE REPORTE</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>HASTA REPORTE</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>DESDE FECHA</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>HASTA FECHA</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>VOLUMEN</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>No se pudo abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Intente seleccionar otra carpeta</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>¡Introduzca el nombre del artículo!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>¡Solo puede hacer un reporte de un mes anterior!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduzca los datos en los campos obligatorios.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Error al guardar.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Lea la MF antes de guardar.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Se detuvo el guardado de la MF del equipo.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Error al guardar los datos de la MF del equipo.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>Imprimir datos del EJT</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>Imprimir datos de la MF</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>No leído de la carpeta de reportes:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: el documento %2 no tiene su propio final y no se leyó.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: una línea del documento %2 no tiene final, así que el documento no se leyó.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 no es un número y no se leyó.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: no se leyó el texto fuera de los documentos: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: conduce fuera de la carpeta de reportes y no se leyó.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: no se pudo leer el archivo, o es mayor de %2 MB.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Información del parámetro de moneda</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Parámetro de moneda actual</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Parámetro de moneda 0 - trabaja solo con BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Parámetro de moneda 1 - trabaja solo con BGN
e imprime el importe total en EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Parámetro de moneda 2 - trabaja solo con EURO
e imprime el importe total en BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Parámetro de moneda 2 - trabaja solo con EURO
e imprime el importe total en BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Parámetro de moneda 3
trabaja solo con EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Tipo de cambio</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Transición del parámetro 0 al 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Transición del parámetro 1 al 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Transición del parámetro 1 al 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Transición del parámetro 2 al 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Condición del informe Z</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Informe Z necesario</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Informe Z no necesario</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Borrar todas las fechas</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Fecha del último informe Z en la MF sin ventas</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>¿Seguro que desea cambiar el parámetro de moneda
del dispositivo actual?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Obtener info del firmware</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Compatibilidad del dispositivo con el modo eShop</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Admite el modo eShop</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>No admitido</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Registro del dispositivo para trabajar en modo eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Registrado para trabajar en modo eShop</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>No registrado</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Versión actual del firmware</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Última versión confirmada del firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>No se pudo abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Intente seleccionar otra carpeta</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>El archivo es más grande que una memoria fiscal.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Error al guardar los datos de la MF del equipo.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduzca los datos en los campos obligatorios.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>¡Solo puede hacer un reporte de un mes anterior!</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Formato corto del reporte periódico</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Formato completo del reporte periódico</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>por número de reporte diario</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>por fecha de reporte diario</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>por mes de reporte diario</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Obtener reporte de la MF</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Limpiar ventana</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Guardar reporte(s) en archivo txt en disco</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Imprimir reporte en la impresora del PC</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>La MF se leyó correctamente.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Se detuvo la lectura de la MF del equipo.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Falló la lectura de la MF del equipo.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Lea la MF antes de guardar.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe.
¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>La MF se guardó correctamente.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Se detuvo el guardado de la MF del equipo.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>No se pudo analizar el archivo de origen: %1 - Error %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Para realizar esta acción, el equipo debe estar conectado al PC.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Se detuvo el análisis del archivo.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>Los datos de la MF se analizaron correctamente.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>Reporte de MF</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Por número</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Por fecha    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>Por plantilla</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Outer SD card</source>
        <translation>Tarjeta SD externa</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Formato corto del reporte.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Reporte resumido</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Formato detallado del reporte.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Reporte detallado</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Imprimir datos de pagos</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Leer MF</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Generando reporte</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Lectura rápida (parar en el primer bloque vacío)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Leer toda la MF</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Formato corto del reporte periódico</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Formato completo</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Formato completo del reporte periódico</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Por número</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>por número de reporte diario</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Por fecha    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>por fecha de reporte diario</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>por mes de reporte diario</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Seleccione cualquier fecha del mes deseado</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Obtener reporte de la MF</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Analizar desde archivo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Limpiar ventana</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Guardar reporte(s) en archivo txt en disco</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Imprimir reporte en la impresora del PC</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Columnas por página</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>con tabla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>se leyó correctamente.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Se detuvo la lectura de la MF del equipo.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Falló la creación del XML.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Falló la lectura de la MF del equipo.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>No se pudo abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Selección actual: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Intente seleccionar otra carpeta</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Contraseña errónea.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>La opción </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>solo funciona si</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>está seleccionado como criterio</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>El informe se ha escrito en la tarjeta SD del dispositivo.</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Combustibles</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imp.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Doméstico</translation>
    </message>
    <message>
        <source>Naphtha</source>
        <translation>Nafta</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Cant. venta</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Suma venta</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Cant. per.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Suma per.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>La programación de los combustibles se detuvo en la fila %1 de %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>La lectura de los combustibles se detuvo en el combustible %1 de %2:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalización</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>71.4357</source>
        <translation>71.4357</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: introduzca los grados con hasta cuatro decimales, por ejemplo %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Primero lea los datos con</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(botón)</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>Configuración GPRS</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Protocolo de configuración dinámica de host</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP del equipo</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Máscara del equipo</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Dirección MAC (solo lectura)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>APN GPRS</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>Nombre del punto de acceso GPRS</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Teléfono del banco</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>Usuario GPRS</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>Contraseña GPRS</translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation>DNS1</translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation>DNS2</translation>
    </message>
    <message>
        <source>WiFi SSID</source>
        <translation>SSID WiFi</translation>
    </message>
    <message>
        <source>WiFi Service Set Identifier</source>
        <translation>Identificador de red WiFi (SSID)</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Contraseña WiFi</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP del servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del equipo</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>ReqID</source>
        <translation>ReqID</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Volumen de datos al servidor tributario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>N.º del primer comprobante no enviado</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduzca los datos en los campos obligatorios.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Compruebe que el puente de servicio esté colocado y que el equipo esté en modo &apos;Servicio&apos;.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Primero lea los datos con</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(botón)</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: el valor es demasiado largo para un solo comando (como máximo %2 bytes)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Obtener datos GSM</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Identidad internacional del abonado móvil</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Identidad internacional del abonado móvil</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Identidad internacional del equipo móvil</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Identificador de la tarjeta de circuito integrado</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>Señal GSM</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>ID del operador GSM</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Pulse &apos;ST&apos; en el teclado del equipo después de pulsar el botón</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Programar imagen</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Convertir a blanco y negro</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Invertir píxeles</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Exportar a formato BIN (384 x 144 para KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>No se puede leer:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ancho del logotipo gráfico</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Alto del logotipo gráfico</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Error al exportar a %1: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>La exportación a %1 se realizó correctamente.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>La exportación se realizó correctamente.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Cargar imagen para el visor STM32L031</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Programar imagen</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Convertir a blanco y negro</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Mostrar en el visor</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>También cambia el parámetro de sistema correspondiente.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Invertir píxeles</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Suma de verificación errónea</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>No se pudo transformar la imagen antes de enviarla a la caja registradora.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>No se ha cargado ningún archivo.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>La imagen no es en blanco y negro.
Pulse OK para convertirla.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>No se ha cargado ninguna imagen.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>La imagen no es en blanco y negro
Conviértala primero.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Ancho: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Alto: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Número de colores: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Bytes por línea</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>El documento ha cambiado.
¿Desea guardarlo?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>¿Desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Compilado el : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Para realizar esta acción, el equipo debe estar conectado al PC.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Datos adic. empresa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Apartamento</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Oficina postal</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Línea de dirección</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenio</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonio</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>No usado</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Valor libre</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Interrumpido por el usuario</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>A ELECCIÓN</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: las filas %2 y %3 tienen la misma clave &quot;%4&quot;; solo se conservó la fila %3.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>El documento se hizo para otro modelo (%1, país %2). Se conserva la configuración del equipo conectado.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imp.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Cant. venta</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Suma venta</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Cant. per.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Suma per.</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Cant. dev.</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Suma dev.</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Trans. única</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Comp. dev. venta</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Comp. de compra</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Comp. dev. compra</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Comp. de venta</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Tipo de precio</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Nombre KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Precio compra</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Cód. barras</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>N.º envase</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Depto.</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Categ.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Imp. esp.</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Vínculo imp. adicional</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Existencia</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>Código SA</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>N.º de IVA</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Comprobantes fiscales</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Anulaciones</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Devolución por reclamo</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Devolución por error</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Devolución otra</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Tipo de cambio a BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>N.º etiqueta NAP</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Usar redondeo</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>BULSTAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>N.º IVA</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Comprador</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Dirección - línea 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Dirección - línea 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Dirección - línea 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>ID fiscal de respaldo</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Línea 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Línea 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ID fiscal</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation>D.S.</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Nas 1</source>
        <translation>Nas 1</translation>
    </message>
    <message>
        <source>Nas 2</source>
        <translation>Nas 2</translation>
    </message>
    <message>
        <source>Ost 1</source>
        <translation>Ost 1</translation>
    </message>
    <message>
        <source>Ost 2</source>
        <translation>Ost 2</translation>
    </message>
    <message>
        <source>CUST ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>Nombre cliente</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Tipo de ID del cliente (N.º IVA en equipos antiguos)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Móvil del cliente (dirección en equipos antiguos)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Código alfabético de moneda</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Imprimir en comprobante</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Tasa de venta</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Tasa de compra</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Porcentaje de venta</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Porcentaje de compra</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Número de ruta</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Desde estación</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>Hasta estación</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Leer todo</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Programar todo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Programar selección</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Leer selección</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Leer tabla</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Programar tabla</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nueva fila</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Reporte diario</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Reporte periódico</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Reporte periódico</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Comando de prueba</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Reporte de PLU</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Reporte de operadores</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Reporte de MF</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Imprimir info de diagnóstico</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Obtener fecha y hora</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Reporte de departamentos</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Reporte por departamentos</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Cargar imagen de logotipo</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Cargar logotipo en el equipo</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Líneas libres del DE</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Obtener líneas libres del DE</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Importar códigos PLU</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Exportar códigos PLU</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Leer DE de la tarjeta SD</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Reporte de comprobantes (por cliente)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Configuración del país</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Cambiar tarjeta SD</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Combustibles</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Leer MF</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Cambiar visor de la impresora</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>Configuración GPRS</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>Comandos KTest</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Rellenar registros de servicio</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Servicio anual</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Enviar transferencia manual</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Información del día actual</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Imprimir tasas de impuesto actuales</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Importar clientes</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Exportar clientes</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Obtener datos GSM</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Fecha de servicio</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Verificar parámetros del equipo/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Cargar imagen para el visor STM32L031</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Equipos con configuración Bluetooth</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Obtener info del firmware</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL del servidor de telecom.</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo de ventas NAP</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Reiniciar la aplicación con derechos de administrador</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Importar parámetros GPRS</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Exportar parámetros GPRS</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Mostrar carpeta de registros</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Info de código QR del cliente</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Información del parámetro de moneda</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Servidor NCT / Configuración de proxy</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Geolocalización</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Parámetros del sistema</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>Códigos PLU</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Líneas de logotipo</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Grupos de impuesto</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Envases</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Líneas de comentario</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Impuestos adicionales</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rutas</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Estaciones</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Precios de rutas</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Info de estacionamiento</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Parámetros de comunicación</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>Desde el número</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>Hasta el número</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Leer rango</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Programar rango</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Datos exactos</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Contiene los datos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Comprobar códigos de barras duplicados.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Comprobar códigos</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Puede ser necesario colocar el puente de servicio</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Restablecer contraseñas</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Leer las 10000 estaciones</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reportes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Nuevo
documento</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Abrir
documento</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Guardar
documento</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Guardar un documento</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Guardar con otro nombre</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Importar parámetros de comunicación</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Exportar parámetros de comunicación</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Nueva
fila</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Leer
tabla</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Programar
tabla</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Leer
todo</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Programar
todo</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Borrar
selección</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Obtener estado del equipo</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Obtener estado
del equipo</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Configuración GPRS</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Cambiar tarjeta SD</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Impuestos de comisión</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>ID fiscal/ID nac.</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Leer estaciones del rango</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Borrar los códigos PLU seleccionados</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Cambiar imagen del PLU seleccionado</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Borrar datos del comprador seleccionado</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Cambiar precio de los códigos PLU seleccionados</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Borrar la moneda seleccionada</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Reinicializar monedas</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Borrar datos de la ruta seleccionada</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Borrar datos de todas las rutas</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Borrar datos de la estación seleccionada</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Borrar datos de todas las estaciones</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Catálogo de productos no disponible</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Leer del servidor</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Compruebe que el puente de servicio esté colocado y que el equipo esté en modo &apos;Servicio&apos;.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>segundos transcurridos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Archivos de tipo</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Buscando equipos conocidos..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>Para realizar esta acción, debe haber una impresora conectada al PC.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Impuesto de comisión</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Grupo de impuesto</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>FISCAL</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>Vínculo PLU</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>Hubo errores durante la lectura:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>Hubo errores durante la programación:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>¿Desea programar todos los datos en el equipo?
(Los datos anteriores se sustituirán por los datos de las tablas actuales)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>No se permite programar una sola línea.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Código de barras duplicado</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>Se encontraron %1 códigos de barras duplicados entre %2.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Las entradas duplicadas se seleccionaron en la tabla.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>No se encontró ningún código de barras duplicado entre los %1 PLU de la tabla.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>¿Desea reinicializar los datos de todas las monedas?
(Los datos escritos anteriormente se sustituirán por los predeterminados)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Las monedas se reinicializaron correctamente.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Error al </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>¿Desea cerrar el documento actual?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>hecho en parte</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>no hecho</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Fila %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: sus datos son demasiado largos para un solo comando (como máximo %2 bytes)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; el registro se queda con su número anterior %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; falló la reprogramación con su número anterior %1:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Tenga en cuenta que el texto introducido para el &apos;Pie&apos;</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>se imprimirá rodeado de &apos;# &apos; &apos; #&apos;</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Por ejemplo</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>      ¡Vuelva pronto!       </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>se imprimirá:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>No se puede acceder al almacén de secretos del sistema: la clave API y la contraseña del proxy se conservan solo durante esta sesión y no se guardan.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Documento abierto</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Guardar base de datos</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Abrir una base de datos existente</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Archivos de base de datos (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Al guardar en %1 se sustituyen estas tablas, que no se leyeron de él; su contenido se pierde:
%2

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Guardando documento</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Documento guardado</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Estas tablas de %1 no se leyeron; sus pestañas quedan vacías:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Programando parámetros del sistema</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Departamentos</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Programando departamentos</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>Códigos PLU</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>Programando códigos PLU</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Programando operadores</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Programando líneas</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Programando grupos de impuesto</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Programando pagos</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Envases</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Programando envases</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Datos de compradores</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Programando datos de compradores</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Programando monedas</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>La tabla de códigos PLU está vacía.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>La tabla de clientes está vacía.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>La tabla de parámetros de comunicación está vacía.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>No se pudo abrir el archivo %1 para escritura.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>La fila %1, columna %2 (%3) contiene el carácter U+%4, que un archivo XML no admite. No se exportó nada.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>No se pudo abrir el archivo %1 para lectura.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>El archivo %1 no es un archivo de tabla.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>El archivo %1 no es un XML bien formado (línea %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>La importación se detuvo en la línea %1: la línea está vacía.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: no es una tabla</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: columnas distintas de las que escribe este programa (un archivo de otra versión)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Guardado cancelado; el archivo no se modificó.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Falló la búsqueda en el catálogo de productos</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programando</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>No se programaron, para que el equipo conserve lo que tiene:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>Se canceló &apos;Programar todo&apos;:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>Se canceló &apos;Leer todo&apos;:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> No programado - falló su lectura</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> No programado - la lectura de la tabla se detuvo antes del final</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> No programado - nunca se leyó del equipo</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Leyendo parámetros del sistema</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Leyendo departamentos</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Leyendo operadores</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Leyendo líneas</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Leyendo grupos de impuesto</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Leyendo pagos</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Leyendo envases</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Leyendo datos de compradores</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>Leyendo códigos PLU</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Leyendo monedas</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>N.º de orden del equipo fiscal en la tienda</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Introduzca 2 dígitos (01 por defecto). Valores posibles: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - protocolo &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - reservado</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - protocolo &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Horario del reporte Z diario automático</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Hora y minutos del reporte Z diario automático (0000 por defecto). Con el valor 0000 y comprobantes impresos, a las 23:59:59 del día del último comprobante, la caja registradora escribirá un reporte financiero diario completo en el DE y en la MF y generará un documento para él. Con el valor 1705 y comprobantes impresos, a las 17:05 del día del último comprobante, la caja registradora escribirá un reporte financiero diario completo en el DE y en la MF y generará un documento para él.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>No se usa.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Programando..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Leyendo..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>La fila %1, columna %2 (%3) contiene el carácter U+%4, que un archivo CSV no admite. No se exportó nada.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>interrumpido por un fallo de la conexión:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>no se leyó nada del equipo</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Número de equipo</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Fecha/hora del documento</translation>
    </message>
    <message>
        <source>UNP</source>
        <translation>UNP</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>N.º de factura</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>EIK del receptor</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Número del comprobante devuelto</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Número de la factura devuelta</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Motivo de la devolución</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Se intenta exportar datos vacíos.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>Guardar archivo EJT</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Archivos BIN (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Archivos de imagen (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Guardar archivo BIN</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>¿Reiniciar el programa ahora para trabajar con %1?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>El programa sigue con %1; su próximo inicio ofrecerá %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n fila cuya lectura falló</numerusform>
            <numerusform>%n filas cuya lectura falló</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n fila de una lectura que se detuvo antes del final de la tabla</numerusform>
            <numerusform>%n filas de una lectura que se detuvo antes del final de la tabla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n fila nunca leída del equipo</numerusform>
            <numerusform>%n filas nunca leídas del equipo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n fila sin la contraseña del operador</numerusform>
            <numerusform>%n filas sin la contraseña del operador</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>Visor de copias del DE</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>El programa sigue con %1; su próximo inicio abrirá %2 sin preguntar.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>El encabezado de %1 no tiene la columna «%2» en la posición %3: falta una columna o no está en su lugar. No se importó nada.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Reporte de operadores</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de reporte</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Reporte X</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Leer a un archivo</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Formato corto del reporte.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Formato corto</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Formato completo del reporte.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Formato completo</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PeriodicRepDialog</name>
    <message>
        <source>Periodical Departments Report</source>
        <translation>Reporte periódico de departamentos</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tipo de reporte</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Reporte X</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PrintDiagInfoDialog</name>
    <message>
        <source>Print Diagnostic Information</source>
        <translation>Imprimir información de diagnóstico</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Cambiar visor de la impresora</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Tipo de visor</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Visor 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - sin puente !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - posición 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - sin puente !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Visor 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - posición 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - posición 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - no aplica</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Visor STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>Para no dañar la impresora ni el visor,&lt;br&gt;antes de programar la impresora para el nuevo visor, desconecte el visor actual !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Parámetro de sistema</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>No se pudieron cambiar los parámetros de sistema: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>La longitud %1 de los datos del parámetro de sistema %2 no coincide con la longitud indicada de %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>para</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Placa de alimentación JP102 - posición 1-2 (del lado del USB)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Placa de alimentación JP102 - posición 2-3 (del lado del conector DC)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>El cambio de visor se completó correctamente.

Compruebe de nuevo los puentes,
reinicie la impresora
y conecte el nuevo visor.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Tamaño del visor %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Caracteres del visor desde %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Lectura del parámetro de sistema %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Escritura del parámetro de sistema %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Los parámetros de sistema se escribieron.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>No se escribieron todos los parámetros de sistema.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>El cambio de visor no se completó:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Ver en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de fichero:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ficheros de tipo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directorio:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directorio superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear nueva carpeta</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Buscar directorio</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambia&amp;r de nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar los fic&amp;heros ocultos</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Ir atrás</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Ir hacia delante</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>r al directorio superior</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Crear una nueva carpeta</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Cambiar el modo de vista de la lista</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Cambiar a modo de vista detallada</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista de lugares y marcadores</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El fichero %1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Está seguro de que quiere borrar «%1»?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichero no encontrado.
Verifique que el nombre del fichero es correcto.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directorio no encontrado.
Verifique que el nombre del directorio es correcto.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi Equipo</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Archivos BIN (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Archivos de tipo</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar los detalles...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar los detalles...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>devolución</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;EFECTIVO&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;CHEQUE&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;cupón&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;con cupones externos&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;por envases&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;servicio interno&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;por daños&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;con tarjetas de crédito / débito&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;por transferencia bancaria&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;NHIF&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;reservado 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Zona 0 - pagos solo en BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> EN BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Zona 1 - pagos solo en BGN, imprime totales en EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Zona 2 - pagos solo en EURO, imprime totales en BGN (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> EN EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Zona 2 - pagos solo en EURO, imprime totales en BGN (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Zona 3 - pagos solo en EURO</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>La fecha es anterior a la del documento previo</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Venta total</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>productos macedonios</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Venta total de devoluciones</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Total Turnover of mineral oils</source>
        <translation>Venta total de aceites minerales</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Cantidad total de aceites minerales</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Comprobante fiscal</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Procesando los datos leídos...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Reporte X</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Reporte Z</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Reporte</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Comprobante de servicio</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Reporte de MF</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Error de CMOS</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Importe ingresado o retirado</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Copia de comprobante</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Datos para la NAP</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Devolución - reclamación</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Devolución - error del operador</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Devolución - otro motivo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicializar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Datos no válidos para el código Data Matrix. Longitud: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Datos no válidos para el código QR. Longitud: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Datos de entrada no válidos</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Se detuvo la lectura del EJT del dispositivo.</translation>
    </message>
    <message>
        <source>FISCAL BON</source>
        <translation>FISCAL BON</translation>
    </message>
    <message>
        <source>FISCAL  BON</source>
        <translation>FISCAL  BON</translation>
    </message>
    <message>
        <source>Welcome again!</source>
        <translation>Welcome again!</translation>
    </message>
    <message>
        <source>Welcome  again!</source>
        <translation>Welcome  again!</translation>
    </message>
    <message>
        <source>VALID UNTIL </source>
        <translation>VALID UNTIL </translation>
    </message>
    <message>
        <source>There is no data in the device for receipt</source>
        <translation>No hay datos en el dispositivo para el recibo</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>No se pudo guardar el recibo como imagen</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo de ventas NAP</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ubicación del archivo de salida:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Imprimir en el equipo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Tarta de manzana</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Caramelo</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Helado</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Zumo</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Té</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Juguete</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>El recibo fiscal sigue abierto en el dispositivo.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Admite el modo eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Registrado para trabajar en modo eShop</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>El recibo fiscal no está abierto</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>No se encontró el precio del artículo</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>El recibo fiscal no está cerrado</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Datos de entrada no válidos</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Se detuvo la lectura del EJT del dispositivo.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>No se pudo interpretar el comando</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Use valores de %1 a 254 o de 0x%2 a 0xFE</translation>
    </message>
</context>
<context>
    <name>ScriptTesterDialog</name>
    <message>
        <source>KTest</source>
        <translation>KTest</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nueva fila</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Cargar plantilla de ejemplo con comandos de avance de línea</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Detener en el primer error</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Retardo entre comandos</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Retardo entre comandos sucesivos de la tabla (0 a 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Repetir todo / retardo de repetición</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Repetir todos los comandos de la tabla</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Retardo antes de repetir todos los comandos de la tabla (0 a 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>Archivo KTest abierto</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>¿Desea cerrar el documento actual?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>No se pudo leer el archivo KTest</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>No se pudo escribir el archivo KTest</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>Archivo KTest guardado</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Comandos adicionales</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - repetir los comandos hasta END LOOP tantas veces como indique Data</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - el final de los comandos repetidos</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - esperar tantos milisegundos como indique Data</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - detener</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Símbolos especiales en Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - cualquier byte de 0x01 a 0xFF en dos dígitos hexadecimales, p. ej. \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>No se pudo abrir el puerto del dispositivo.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>El contenido del archivo KTest ha cambiado.
¿Desea guardar los cambios antes de salir?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Apertura detenida; filas leídas: %1. El resto del archivo no está en la tabla</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Cambiar tarjeta SD</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Cambio por daño del antiguo DE</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Servidor NCT / Configuración de proxy</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>Al guardar los PLU, leer sus nombres del servidor NCT</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Uso de los servicios del servidor NCT</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Usar clave API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clave API</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>IP del servidor proxy</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>Por ejemplo: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>Por ejemplo: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Proxy con autenticación</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Usuario del proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Device Number</source>
        <translation>Número de equipo</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>N.º MF</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>N.º IVA</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Modificación de firmware</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Suma de verificación del firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Longitud de línea de impresora</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Longitud de línea de comentario</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Longitud de nombres</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Longitud de nombres de pago</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Cantidad de departamentos</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Cantidad de códigos PLU</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Cantidad de operadores</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Cantidad de impuestos</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>El primer impuesto es editable</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Primer impuesto no editable</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Cantidad de pagos</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Cantidad de combustibles</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ancho del logotipo gráfico</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Alto del logotipo gráfico</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuración del equipo</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Calcular suma de verificación</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Configuración de comunicación</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Puerto de comunicación</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Puerto de comunicación Bluetooth</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Modelo OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Idioma del programa</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Reiniciar como administrador</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Leer del equipo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Fiscalizado</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>No fiscalizado</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>N.º de registro</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>PIN del proveedor</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Elija &apos;Puerto de comunicación&apos; y &apos;Baudios&apos; y pulse el botón &apos;Leer del equipo&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Seleccione el modelo (nombre del equipo).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Seleccione el puerto COM.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Conectando a</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>El puerto COM seleccionado (%1) no está activo o no se puede abrir.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Conectado a</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>No responde</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>El equipo no acepta los datos enviados desde el PC (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Modelo no reconocido para %1 %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>El comprobante fiscal anterior no está cerrado.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Anular comprobante</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>El comprobante no fiscal anterior no está cerrado.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Cerrar comprobante</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Error al leer del equipo.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>El país del equipo es distinto del
país indicado en la aplicación.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Elegido en la aplicación: %1
Indicado por el equipo: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Info de código QR del cliente</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Imprimir el código QR del cliente (parámetro de sistema 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Línea de comentario al inicio</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Línea de comentario al final</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Número de equipo</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Fecha y hora del documento</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Descuento total</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Recargo total</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Número de departamento</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>Número de PLU</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Texto/nombre de la venta</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Importe (cantidad x precio)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Grupo de impuesto</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Seleccione una fila para el botón</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Ya existe el campo</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>en la plantilla</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>El campo</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>debe estar siempre al principio de la plantilla</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>debe estar siempre al final de la plantilla</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>El equipo no admite ese comando.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Primero lea los datos con</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(botón)</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: el valor es demasiado largo para un solo comando (como máximo %2 bytes)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>EFECTIVO</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>CHEQUE</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>cupón</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>con cupones externos</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>por envases</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>servicio interno</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>por daños</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>con tarjetas de crédito / débito</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>por transferencia bancaria</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>NHIF</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>reservado 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>máximo</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>No usado</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Valor libre</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>¿Desea esperar más tiempo?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> La operación falló</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Error al programar datos en la memoria fiscal</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> Correcto</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Error de comunicación</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Interrumpido por el usuario</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Error de análisis</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Error de análisis (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>Falta &apos;P&apos; en la respuesta del equipo</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Error de entrada</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Comando no permitido en el modo actual - entre en el modo adecuado (impresora fiscal, servicio, PC u otro)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Sin departamento</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Error SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Error al programar el logotipo</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Error de E/S de archivo</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> No responde</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Máximo de envíos</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> La operación anterior aún está en curso</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> Puerto de comunicación retirado</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> El equipo no acepta los datos enviados desde el PC (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Error de análisis (otro comando en la respuesta)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Error de análisis (otra secuencia en la respuesta)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Error al analizar los bytes de estado</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. No quedan registros libres en la MF.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> No es posible iniciar la sesión en el estado actual del equipo</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Respuesta vacía</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>Leyendo el nombre del PLU del servidor...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Error de análisis - introduzca la estación</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Error de análisis - introduzca el nombre del PLU</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Error de análisis - se encontraron datos no permitidos</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Omitido - campo vacío</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Error de la aplicación</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Error de análisis - introduzca el precio en números enteros</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> Para cambiar los datos del operador, debe introducirse su contraseña actual/anterior</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Contraseña de servicio errónea</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otro</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>No se pudo abrir el dispositivo de comunicación: %1 - Error %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>No se pudo configurar el dispositivo de comunicación: %1 - Error %2 (%3).</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Nueva fila</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Programar selección</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Leer selección</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Programar tabla</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Leer tabla</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodificar estado</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
