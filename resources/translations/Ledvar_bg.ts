<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Годишно обслужване</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Свободни записи</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Дата на последно годишно обслужване</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Специален статус</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Желаете ли да подновите годишния сервиз
за текущото устройство?</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>Отчет по артикули</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид отчет</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X отчет</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Печат на всички програмирани артикули</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Печат на всички програмирани необлагаеми артикули</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Печат на всички продадени необлагаеми артикули</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Печат на всички непродадени артикули</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Кратък формат на отчета</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Пълен формат на отчета</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Пълен формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BarcodeScannerSettingsDialog</name>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Настройки на Bluetooth устройства</translation>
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
        <translation>Баркод скенер</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Тест на връзката</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Получаване на статуса на терминала&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;или на статуса и параметрите&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;на предишно извършено плащане.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Завърши последната транзакция</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Този метод стартира процедура по сетълмент и&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;издаване на разписка в терминала.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Всяка успешно авторизирана транзакция&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;трябва да бъде завършена с този метод.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ако бъде изпратена нова заявка за покупка&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;преди последната транзакция да е завършена,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;терминалът ще върне грешка.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Отмени последната транзакция</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Този метод стартира&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;процедура за автоматична отмяна&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;в терминала. Методът&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;може да се използва за последната успешно авторизирана&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;транзакция, която не е завършена.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Изпрати лог файл</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Изпращане на лог файл&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;от терминала&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;към сървъра на myPOS.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ако искате да използвате повече от едно плащане с протокол &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt;, можете да програмирате още едно в раздела &lt;span style=&quot; font-weight:700;&quot;&gt;Плащания&lt;/span&gt;. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Името на плащането трябва да започва с &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Например: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, с &apos;Таг № към НАП&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - с кредитни / дебитни карти&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Везна BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Везна Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Везна CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC адрес (само за четене)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>Това устройство няма настройки за Bluetooth периферия.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>свързано с плащане</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>плащането да се смени на &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Едно плащане %1 ще бъде програмирано на избраната от вас позиция.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Едно плащане %1 беше програмирано на избраната от вас позиция.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Програмирани са %1 плащания %2.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Плащане %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Таг № към НАП</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Изберете &apos;%1&apos; или &apos;%2&apos; за &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Моля, изберете &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Плащане</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Моля, изберете плащане, което да бъде презаписано</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Моля, първо прочетете</translation>
    </message>
    <message>
        <source>button</source>
        <translation>бутон</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>MAC адресът се състои само от шестнадесетични цифри, най-много 12.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Не се използва</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Свободна стойност</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запис с грешен CRC</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Данъчен идентификационен номер</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промяна на данъчните ставки</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промяна на десетичната точка</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Промяна на клишето</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Изключена фискална памет</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Изключен принтер</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Грешка на SD картата</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID на фискалната памет</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Допълнителни данни</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Край на използването на ФП</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промяна на CID на SD картата</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID на данните на терминала</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Промяна на софтуера</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Получена команда END</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Смяна на валутата</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>За да извършите това действие, устройството трябва да е свързано с компютъра.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Неразпознати данни</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запис с грешна дължина</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запис с грешен тип</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Брояч на бонове</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Фискални</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Общ брояч на бонове</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Брояч на нулирания</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Общ брояч на нулирания</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общ оборот</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Плащания</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Закръгляне на общия оборот от продажби</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Закръгляне на общия оборот от сторно</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенти</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Отстъпки</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Корекции</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Служебно въведени</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Служебно изведени</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>бр.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Сума &apos;В БРОЙ&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Неанализирани данни</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Общ оборот по данъчни групи</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Оборот по данъчна група</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>Данъчна група ДДС</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Номер на бон</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Текущ номер на КЛЕН</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Данъчна ставка</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксирана позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер на ред от клишето</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>Възникване</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Отстраняване</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD парола</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Брояч на Z отчети </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Бон №</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер на ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер на ФП</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID код</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>Вид ДДС</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Повреден запис</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>ЕИК по БУЛСТАТ</translation>
    </message>
    <message>
        <source>EGN</source>
        <translation>ЕГН</translation>
    </message>
    <message>
        <source>LNC</source>
        <translation>ЛНЧ</translation>
    </message>
    <message>
        <source>service number</source>
        <translation>сервизен номер</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Препълване на ФП</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Смяна на собственика</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Прекратена регистрация</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Бракуване</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Повреда на ФП, която не позволява прочитането ѝ</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Лош запис във ФП</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Грешка при въвеждане в експлоатация</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>След приключване на полевите изпитания</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Временно спиране на дейността</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер на ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер на ФП</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>EIK</source>
        <translation>ЕИК</translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation>Вид ЕИК</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксирана позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер на ред от клишето</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Дата на възникване</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Дата на отстраняване</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Причина за промяната</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD парола</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Телефонен номер</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Допълнителни данни</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Данъчен идентификационен номер</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промяна на данъчните ставки</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промяна на десетичната точка</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Промяна на клишето</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Изключена фискална памет</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Изключен принтер</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Грешка на SD картата</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID на фискалната памет</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Край на използването на ФП</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промяна на CID на SD картата</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID на данните на терминала</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Промяна на софтуера</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Промяна на валутния параметър</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Оборот по данъчна група</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Сума на оборота по данъчна група</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреден</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Данъчна ставка</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Номер на бон</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Текущ номер на КЛЕН</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Невалидни данни</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенти</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общ оборот</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Сторно - рекламация</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Сторно - операторска грешка</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Сторно - друга причина</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>бр.</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>на стойност</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Сторно оборот</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Отстъпки</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Корекции</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Служебно въведени</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Служебно изведени</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Плащане</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Неанализирани данни</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Общ оборот по данъчни групи</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Плащания</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ОБЩ ОТЧЕТ</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Сумите не са преизчислени: валутният курс е 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Няма допълнителни данни на адрес</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Описание на текущия валутен параметър</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Валутен курс</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Сумите не са преизчислени: записът е повреден</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Регистрационен код на устройството</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Данъчен идентификационен номер</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промяна на данъчните ставки</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Данъчна ставка</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Годишно обслужване</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Получена команда END</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запис с грешен CRC</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запис с грешна дължина</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запис с грешен тип</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Неразпознати данни</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>ПРОДАЖБИ</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>СТОРНО ПРОДАЖБИ</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>ПОКУПКИ</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>СТОРНО ПОКУПКИ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер на ФУ</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Данъчен идентификационен номер</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Парола на данъчната администрация</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксирана позиция</translation>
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
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промяна на данъчните ставки</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Данъчна ставка</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промяна на десетичната точка</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промяна на CID на SD картата</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD парола</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>Корекция на ДДС</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Брой</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Внесена сума</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Изплатена сума</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Ненулируема сума</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Сер. №</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксирана позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер на ред от клишето</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>SD парола</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Данъчен идентификационен номер</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промяна на данъчните ставки</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промяна на десетичната точка</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Промяна на данъчния номер</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промяна на CID на SD картата</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID на данните на терминала</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Край на използването на ФП</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер на ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер на ФП</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID код</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Данъчна ставка</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксирана позиция</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Брояч на Z отчетите</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Общ брояч на фискалните бонове</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Общ брояч на сторно боновете</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Фискални бонове в отчета / общ брояч</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Сторно бонове в отчета / общ брояч</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>Брояч CMOS в отчета / общ брояч</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общ оборот</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>закръглен</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Общ оборот в брой</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Общ оборот с други плащания</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Общ оборот сторно</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation>RAPORT FISKALNY DOBOWY</translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation>Дата на начало на продажбите</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Дата на край на продажбите</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Оборот по данъчна група </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Оборот по освободена група</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Общо данъчни групи (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Общ оборот по данъчни групи (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>Брояч CMOS</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Промени в програмирането</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>Брой корекции</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Сума на корекциите</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Бонове за продажба</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Име на валутата</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Общо за данъчна група</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запис с грешна дължина</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запис с грешен тип</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запис с грешен CRC</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Неразпознати данни</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Образът на фискалната памет не може да бъде прочетен: твърде е къс или не е шестнадесетичен текст.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Периодичен отчет от ФП</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>КУМУЛАТИВНО</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер на ФУ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Данъчен идентификационен номер</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксирана позиция</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Промяна</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>ПРЕВИШЕН ЛИМИТ НА НУЛИРАНИЯТА НА CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промяна на данъчните ставки</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Данъчна ставка</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Край на използването на ФП</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>КРАЙ НА ЗАПИСИТЕ ВЪВ ФП</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промяна на CID на SD картата</translation>
    </message>
    <message>
        <source>new</source>
        <translation>нова</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>съществуваща</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>резервна</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>затворена</translation>
    </message>
    <message>
        <source>full</source>
        <translation>пълна</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>принудително затворена</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Първи номер на дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Последен номер на дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Първа дата на дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Последна дата на дневен &apos;Z&apos; отчет</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ЗАТВОРЕНА</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>ПРИЧИНА ЗА ЗАТВАРЯНЕ</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Промяна на софтуера</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Смяна на валутата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ОБЩ ОТЧЕТ</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>ПЕРИОДИЧЕН</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>МЕСЕЧЕН</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>ЗА МЕСЕЦА</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>Няма намерени записи за избрания период</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Няма намерени записи за избраните номера на отчети</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Дневни отчети, липсващи в паметта</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Повреден дневен отчет, извън сумите</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Повредени дневни отчети, извън сумите</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреден</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>неразпознат тип запис</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начален запис</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Регистрационен код на устройството</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксирана позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер на ред от клишето</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; отчет</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Бон</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Местоположение на файла</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файлът %1 вече съществува.
Искате ли да го презапишете?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Файлът %1 не може да бъде отворен за запис</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Опитайте да изберете друга папка</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Файлът не може да се отвори: %1. Грешка %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>Прочетени %1 от %2 байта на файла %3.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Отчет по бонове (по клиент)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Изберете период</translation>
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
        <translation>ЕИК на клиента</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Име на клиента</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Прочети Ex</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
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
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Номер на бон</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Сума на бона</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Отстъпка/надбавка</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/час</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ЕИК</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>ДДС №</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>Име на артикул</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>Количество</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Въведете допълнителни данни</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Код на действие</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Контролен код</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Сервизен код</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommandConsoleDialog</name>
    <message>
        <source>Test Command</source>
        <translation>Тестова команда</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Код на командата</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Данни на командата</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Повторно изпращане на последната команда (със същия пореден номер)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Показване на целия бон при четене на QR код с команда 116 / 0x74</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Папка за файла на последния бон (само за команда 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Изпратени данни hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Данни от отговора</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Данни от отговора hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Невалидни входни данни</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Използвайте стойности от %1 до 254 или от 0x%2 до 0xFE</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Изберете фирма и държава</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Не питай повече</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DailyRepDialog</name>
    <message>
        <source>Daily Report</source>
        <translation>Дневен отчет</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид отчет</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X отчет</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Печат на артикули</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Запис на данни за операторите</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Кратък формат на отчета</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Обобщен печат</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Пълен формат на отчета</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Подробен печат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Date and Time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Дни с предупреждение преди блокиране на устройството</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Блокиране след сервизната дата</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Сервизна парола</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Сервизна дата</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Невалидна стойност или не е зададена</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Прочитането не прочете всички полета: въведете всяко от тях, за да ги запишете.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Информация за текущия ден</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Последен Z запис</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Следващ документ №</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Следваща фактура №</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Дата на последно годишно обслужване</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Сума плащане</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
</context>
<context>
    <name>DepartmentDelegate</name>
    <message>
        <source>Inactive</source>
        <translation>Неактивен</translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation>Отчет по департаменти</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид отчет</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Периодичен Z отчет</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Периодичен X отчет</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X отчет</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Печат на всички департаменти</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Кратък формат на отчета.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Пълен формат на отчета.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Пълен формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Тази операция ще доведе до препълване</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Грешна връзка с данъчна група</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Нямате право на повече операции в този бон</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Нямате право на повече плащания в този бон</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Опит за регистриране на продажба с нулева сума</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Опит за регистриране на продажба след започнато плащане</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Нямате права за избраната операция</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Връзката с данъчна група е забранена</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Неограничен номер на фактура</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Грешна дата/час</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Въведена е повече от една десетична точка</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Твърде много знаци плюс/минус</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Грешна позиция на плюс/минус</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Невалиден символ - например баркод, който съдържа не само цифри</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Твърде много знаци след десетичната точка</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Въведени са повече символи от допустимото</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Опит за изход от режим на продажби при отворен фискален бон без плащане</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>В този случай сте натиснали грешен клавиш</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Стойността е извън допустимия диапазон</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Надбавка или отстъпка е забранена</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Операцията &apos;КОРЕКЦИЯ&apos; е невъзможна</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Опит за дълбока корекция на несъществуваща операция</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Опит за плащане преди отваряне на бон</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Опит за продажба на артикул с количество, по-голямо от наличността</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Грешна комуникация между ЕКАФП и електронната везна</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Празно име</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Фискалната памет е пълна</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Фискалната памет е почти пълна</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Грешен баркод (грешна контролна сума)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Опит за регистриране на продажба или отчет с нулев баркод</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Опит за програмиране на артикул с баркод от тегловен тип</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Опит за продажба или отчет с непрограмиран баркод</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Опит за програмиране на вече съществуващ баркод</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Общо за тегловен баркод</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Същото име</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не е намерено</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Грешен SHA1 низ</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Името на валутата не е програмирано</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Заглавните редове не са програмирани</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Данъчните ставки не са програмирани</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Чипът не съществува</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD картата не е празна</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Неправилна SD карта</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD карта - файлът не е намерен</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD карта - файлът не може да се отвори</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD карта - не може да се презапише</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD карта - грешка при запис</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Грешна парола</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Не е въведен сертификат</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Фискалната памет не съществува</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Грешни данни във ФП !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Грешка в запис на ФП !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Грешка в размера на ФП !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Размерът на ФП е променен !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Необходима е информация за сървъра</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Получена е команда за край</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Дневен отчет със същата дата</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Препълване мин.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Дневният финансов отчет е препълнен</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Изминали са повече от 24 часа от първия бон без дневен Z отчет</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Отчетът по оператори е препълнен</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Отчетът по артикули е препълнен</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Препълване на периодичния отчет</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Текущата дата е след датата за сервиз</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>КЛЕН е препълнена</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Препълване макс.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Необходим е периодичен Z отчет</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Преди исканата операция трябва да издадете дневен Z отчет</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Преди исканата операция трябва да издадете Z отчет по оператори</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Преди исканата операция трябва да издадете Z отчет по артикули</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Преди исканата операция трябва да издадете Z отчет по категории</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>КЛЕН не е празна</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Забранено е да се променя стойността на това поле</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM не е активен</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>Различен SAM</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM не съществува</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Терминал: няма достатъчно място</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Терминал: изтекло време за изчакване</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Терминал: различен</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Терминал: грешен отговор</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Терминал: SIM картата е заключена</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Грешна парола</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Преди исканата операция трябва да направите ръчно предаване на данни.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Терминал: различна SIM карта</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Терминал: комуникация със сървъра</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Терминал: няма разрешение от сървъра</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Терминал: грешни данни от сървъра</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP файлът съществува</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Необходим е Vantor</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Терминалът не е празен</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Терминал: комуникация с ID на оператора</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Забранена операция</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Не е въведена стойност</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Грешни FTP настройки</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>Наближава DRAVK</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Грешна SD карта</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD картата е сменена</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Няма SD карта</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD картата е пълна</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD картата е празна</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Няма хартия</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Годишно обслужване</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Няма SIM карта</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Изпращане на данни към сървъра</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Статус на устройството</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Анализ на статус от текст</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Невалиден текстов формат на статус байтовете.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Трябва да е от вида</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Статус байт 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Статус байт 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Статус байт 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Статус байт 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Статус байт 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Статус байт 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Синтактична грешка</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Невалидна команда</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Датата и часът не са зададени</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Без външен дисплей</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Грешка на принтера</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Обща грешка 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не се използва</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Препълване на сумите</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Забранена команда</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Нулирана памет</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Резервиран</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Грешка на ножа</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Грешна парола</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Няма хартия</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Хартията свършва</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Няма хартия (КЛ)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Отворен фискален бон</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Хартията свършва (КЛ)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Отворен служебен бон</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Печатът е разрешен</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Грешка при запис във ФП</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Грешка в комуникацията</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Лош запис във ФП</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ФП е почти пълна</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ФП е пълна</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Обща грешка 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Препълване на ФП</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Устройството е фискализирано</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Данъчните ставки са зададени</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Серийните номера са зададени</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Отворена е сесия за предаване на данни</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Код на грешка или препълване</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Вземи статус</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Блокиран след 24 ч</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Ненулев</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Дневен отчет</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Отчет по оператори</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Език (изкл. - руски/вкл. - казахски)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>КЛЕН е сменена</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Временна дерегистрация</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Брой SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL на сървъра на телекома</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Моля, първо прочетете</translation>
    </message>
    <message>
        <source>button</source>
        <translation>бутон</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: стойността е твърде дълга за една команда (най-много %2 байта)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Сервизно попълване на записи</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Сервизен режим</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Свободни записи за оставане</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Свободни записи</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>Записи за CMOS грешки</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>Редове в КЛЕН</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Специален статус</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Попълни записи</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Моля, въведете данни в задължителните полета.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Желаете ли да попълните
КЛЕН на текущото устройство</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> и ФП</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>Свободни редове в КЛЕН</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Свободни редове</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочети КЛЕН от SD карта</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номер</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>По номер на сторно</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>По номер на служебен бон</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>По отчет</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дата    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид бонове</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискални бонове</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данните, както са отпечатани на бона.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Разширен формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данни, структурирани за експорт.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Експорт на КЛЕН файла в документ      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Вид документ</translation>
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
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Име на изходния файл:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Четенето на КЛЕН от устройството е спряно.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>Четенето на КЛЕН от устройството е неуспешно.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>По фискален номер</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Желаете ли да запазите прочетените данни преди спирането?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Моля, изчакайте...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Невалидни входни данни</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Данните, прочетени преди спирането, са запазени.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>КЛЕН е прочетена успешно.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Не са намерени бонове за</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Файлът %1 не може да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Моля, изберете едно от</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Файлът %1 не може да бъде отворен за запис</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Текущо избрано: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Опитайте да изберете друга папка</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файлът %1 вече съществува.
Искате ли да го презапишете?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>КЛЕН пристигна без завършващия си ред и може да е непълна.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочети КЛЕН от SD карта</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>По номер на документ</translation>
    </message>
    <message>
        <source>from</source>
        <translation>от</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>По номер на Z отчет</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>По дата на документ</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид бонове</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискални бонове</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Продажба</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Z отчети</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Всички фискални бонове</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Служебни бонове</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Служебно въведени / изведени суми</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>X отчети</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Сервизни операции</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Вид на четенето</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данните, както са отпечатани на бона.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Разширен формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данни, структурирани за експорт.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Експорт на данните в csv файл</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Място на изходния файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочети КЛЕН от SD карта</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номер</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дата    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид бонове</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискални бонове</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>Отчет от ФП</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Нефискални</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данните, както са отпечатани на бона.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Разширен формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данни, структурирани за експорт.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Четене на КЛЕН от SD карта</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>Номер на SD карта</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обнови</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>От номер:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>До номер:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>От дата:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>До дата:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Общо отчети:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>По артикули</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>По номер на отчет</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>За период</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>По име на артикул</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Точно име</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Съдържа името</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Акцизни стоки</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>По ставка на ДДС</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>По име на артикул и ставка на ДДС</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Само отчети</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Фискални бонове</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Анулирани бонове</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Нефискални документи</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търси</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>По отчети</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данните както са отпечатани на бона.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данните, подредени за експорт.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Пълен формат</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по номер на дневен отчет</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номер</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по дата на дневен отчет</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дата    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месец на дневен отчет</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>По месец</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Изберете произволна дата от желания месец</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Папка с отчети</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Колони на страница</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>с таблица</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Запиши отчета(ите) в txt файл на диска</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печат на отчета на принтера на компютъра</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Периодичен отчет от КЛЕН</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>ПРЕВИШЕН ЛИМИТ НА НУЛИРАНИЯТА НА CMOS</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Смяна на валутата</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Име на валутата</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>ПОЗ.</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>БРОЙ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>СУМА</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>НОМЕР НА КАРТА</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>ECR ID НОМЕР</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>ОТ ОТЧЕТ</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>ДО ОТЧЕТ</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>ОТ ДАТА</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>ДО ДАТА</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СЪСТОЯНИЕ</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>ОБОРОТ</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Файлът %1 не може да бъде отворен за запис</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Опитайте да изберете друга папка</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данни</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Моля, въведете име на артикул!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Можете да направите отчет само за предходен месец!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Моля, въведете данни в задължителните полета.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Записът е неуспешен.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Моля, прочетете ФП преди записа.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файлът %1 вече съществува.
Искате ли да го презапишете?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Записът на ФП от устройството е прекъснат.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Записът на данните от ФП от устройството е неуспешен.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>Печат на данни от КЛЕН</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Стр.</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>Печат на данни от ФП</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Непрочетено от папката с отчети:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: документ %2 няма собствен край и не е прочетен.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: ред от документ %2 няма край, затова документът не е прочетен.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 не е число и не е прочетено.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: текстът извън документите не е прочетен: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: води извън папката с отчети и не е прочетен.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: файлът не може да бъде прочетен или е по-голям от %2 MB.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Информация за валутния параметър</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Текущ валутен параметър</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Валутен параметър 0 - работи само с BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Валутен параметър 1 - работи само с BGN
и печата общата сума в EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Валутен параметър 2 - работи само с EURO
и печата общата сума в BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Валутен параметър 2 - работи само с EURO
и печата общата сума в BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Валутен параметър 3
работи само с EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Валутен курс</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Преход от параметър 0 към 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Преход от параметър 1 към 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Преход от параметър 1 към 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Преход от параметър 2 към 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Условие за Z отчет</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Необходим Z отчет</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Не е необходим Z отчет</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Изтриване на всички дати</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Дата на последния Z отчет във ФП без продажби</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Сигурни ли сте, че искате да промените валутния параметър
на текущото устройство?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Информация за фърмуера</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Поддръжка на режим eShop от устройството</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Поддържа режим eShop</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Не се поддържа</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Регистрация на устройството за работа в режим eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Регистрирано за работа в режим eShop</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Не е регистрирано</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Текуща версия на фърмуера</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Последна потвърдена версия на фърмуера</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Файлът %1 не може да бъде отворен за запис</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Опитайте да изберете друга папка</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Файлът е по-голям от фискалната памет.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Записът на данните от ФП от устройството е неуспешен.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Моля, въведете данни в задължителните полета.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Можете да направите отчет само за предходен месец!</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Стр.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данни</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Кратък формат на периодичния отчет</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Пълен формат на периодичния отчет</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по номер на дневен отчет</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по дата на дневен отчет</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месец на дневен отчет</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Вземи отчет от ФП</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Изчисти прозореца</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Запиши отчета(ите) в txt файл на диска</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печат на отчета на принтера на компютъра</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Моля, изчакайте...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Анализиране...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>ФП е прочетена успешно.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Четенето на ФП от устройството е прекъснато.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Четенето на ФП от устройството е неуспешно.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Моля, прочетете ФП преди записа.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файлът %1 вече съществува.
Искате ли да го презапишете?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>ФП е записана успешно.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Записът на ФП от устройството е прекъснат.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Изходният файл не може да бъде анализиран: %1 - грешка %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>За да извършите това действие, устройството трябва да е свързано с компютъра.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Не може да се отвори</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Анализът на файла е прекъснат.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>Данните от ФП са анализирани успешно.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>Отчет от ФП</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номер</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дата    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>По месец</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>По шаблон</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Опростен</translation>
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
        <translation>Външна SD карта</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Кратък формат на отчета.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Обобщен отчет</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Подробен формат на отчета.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Подробен отчет</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Печат на данните за плащания</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Прочети ФП</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Съставяне на отчет</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Бързо четене (спира при празен блок)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Прочети цялата ФП</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Кратък формат на периодичния отчет</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Пълен формат</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Пълен формат на периодичния отчет</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номер</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по номер на дневен отчет</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дата    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по дата на дневен отчет</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>По месец</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месец на дневен отчет</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Изберете произволна дата от желания месец</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Вземи отчет от ФП</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Анализ от файл</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Изчисти прозореца</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Запиши отчета(ите) в txt файл на диска</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печат на отчета на принтера на компютъра</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Колони на страница</translation>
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
        <translation>с таблица</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>е прочетено успешно.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Четенето на ФП от устройството е прекъснато.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Създаването на XML е неуспешно.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Четенето на ФП от устройството е неуспешно.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Моля, изчакайте...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Файлът %1 не може да бъде отворен за запис</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Текущо избрано: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Опитайте да изберете друга папка</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Грешна парола.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Опцията </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>работи само ако критерият</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>е избран</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Отчетът е записан на SD картата на устройството.</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Горива</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Програмирай</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Дан.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашно</translation>
    </message>
    <message>
        <source>Naphtha</source>
        <translation>Нафта</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Прод. к-во</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Прод. сума</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Пер. к-во</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Пер. сума</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Програмирането на горивата спря на ред %1 от %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Четенето на горивата спря на гориво %1 от %2:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Геолокация</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Географска ширина</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Географска дължина</translation>
    </message>
    <message>
        <source>71.4357</source>
        <translation>71.4357</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: въведете градуси с до четири десетични знака, например %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Моля, първо прочетете</translation>
    </message>
    <message>
        <source>button</source>
        <translation>бутон</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS настройки</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Протокол за динамично конфигуриране на хостове</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP на устройството</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Маска на устройството</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Шлюз на устройството</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC адрес (само за четене)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>Име на GPRS точката за достъп</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Телефонен номер на банката</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>GPRS потребител</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>GPRS парола</translation>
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
        <translation>WiFi SSID</translation>
    </message>
    <message>
        <source>WiFi Service Set Identifier</source>
        <translation>Идентификатор на WiFi мрежата</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WiFi парола</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP на сървъра</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт на сървъра</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID на устройството</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>ReqID</source>
        <translation>ReqID</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Само за четене</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип интерфейс</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Обем данни към сървъра на приходната агенция</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Първи неизпратен бон №</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Моля, въведете данни в задължителните полета.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Проверете дали е поставен сервизният джъмпер и устройството е в &apos;Сервизен&apos; режим.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Моля, първо прочетете</translation>
    </message>
    <message>
        <source>button</source>
        <translation>бутон</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: стойността е твърде дълга за една команда (най-много %2 байта)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Вземи GSM данни</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Международна идентичност на мобилния абонат</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Международна идентичност на мобилния абонат</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Международна идентичност на мобилното устройство</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Идентификатор на картата с интегрална схема</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>GSM сигнал</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>ID на GSM оператора</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Натиснете &apos;ST&apos; на клавиатурата на устройството след натискане на бутона</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Зареди изображение</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Отвори изображение</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Програмирай изображението</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Преобразувай в черно-бяло</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Обърни точките</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Експорт във формат BIN (384 x 144 за KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Не може да се прочете:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ширина на графичното лого</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Височина на графичното лого</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Експортът в %1 не успя: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>Експортът в %1 е успешен.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Експортът е успешен.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Зареди изображение за дисплей STM32L031</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Отвори изображение</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Програмирай изображението</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Преобразувай в черно-бяло</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Покажи на дисплея</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Променя и съответния системен параметър.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Обърни точките</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Грешна контролна сума</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Изображението не може да се преобразува преди изпращане към касовия апарат.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Подравни вляво</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Центрирай</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Подравни вдясно</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Няма зареден файл.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Отвори изображение</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Изображението не може да се зареди.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Изображението не е черно-бяло.
Натиснете OK, за да го преобразувате.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Няма заредено изображение.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Изображението не е черно-бяло
Моля, първо го преобразувайте.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Ширина: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Височина: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Брой цветове: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Байта на ред</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Документът е променен.
Искате ли да го запишете?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Искате ли да излезете от програмата?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Компилирано на : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>За да извършите това действие, устройството трябва да е свързано с компютъра.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Всички файлове (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Изберете файл</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Име на фирмата</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Доп. данни за фирмата</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Сграда</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Апартамент</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Нас. място</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>Пощенски код</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Пощ. служба</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Адресен ред</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заглавие</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английски</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Български</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румънски</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Арменски</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузински</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонски</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Полски</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешки</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Руски</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испански</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немски</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не се използва</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Свободна стойност</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивен</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прекъснато от потребителя</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Грешка в комуникацията</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>ПО ИЗБОР</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: редове %2 и %3 имат еднакъв ключ &quot;%4&quot;; запазен е само ред %3.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Документът е създаден за друг модел (%1, държава %2). Настройките на свързаното устройство са запазени.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Ном.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Алтернативен</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Дан.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифри</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Прод. к-во</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Прод. сума</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Пер. к-во</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Пер. сума</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Сторно к-во</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Сторно сума</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Единична оп.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Сторно продажба</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Бонове покупка</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Сторно покупка</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Бонове продажба</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Плащане</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Мярка</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Вид цена</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Име KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Продажна цена</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Покупна цена</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Баркод</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>№ опак.</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Деп.</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Кат.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Акциз</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Доп. данъчна група</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Флаг</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Наличност</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>Код ХС</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изобр.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Общо</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Нова парола</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Фискални бонове</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажби</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Отстъпки</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Корекции</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Авансово плащане</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Сторно рекламация</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Сторно грешка</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Сторно друго</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Курс към BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Таг № към НАП</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Закръгляне</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>БУЛСТАТ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Получател</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Купувач</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Адрес - ред 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Адрес - ред 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Адрес - ред 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>Резервен ЕИК</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Ред 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Ред 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ЕИК</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation>D.S.</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Ул.</translation>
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
        <translation>ID клиент</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>Име клиент</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Тип ID на клиент (ДДС № при стари устройства)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Мобилен на клиент (адрес при стари устройства)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетична точка</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Буквено съкращение на валутата</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Печат в бона</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Курс продажба</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Курс покупка</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Процент продажба</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Процент покупка</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Номер на маршрут</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>От станция</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>До станция</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Маршрут</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минути</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Нов документ</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Отвори документ</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Запиши документ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Запиши като</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Прочети всички</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Програмирай всички</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Програмирай избраните</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Прочети избраните</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Прочети таблица</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Програмирай таблица</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Нов ред</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Изтрий избраните</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Дневен отчет</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Периодичен отчет</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Периодичен отчет</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Тестова команда</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Отчет по артикули</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Отчет по оператори</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Отчет от ФП</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Печат на диагностична информация</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Вземи дата и час</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Отчет по департаменти</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Отчет по департаменти</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Зареди лого</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Зареди лого в устройството</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Свободни редове в КЛЕН</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Вземи свободните редове в КЛЕН</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Импорт на артикули</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Експорт на артикули</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочети КЛЕН от SD карта</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Отчет по бонове (по клиент)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Настройки за държава</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Смяна на SD карта</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Горива</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Прочети ФП</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Принтер: смяна на дисплей</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>GPRS настройки</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>Команди KTest</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Сервизно попълване на записи</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Годишно обслужване</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Ръчно предаване на данни</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Информация за текущия ден</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Печат на текущите данъчни ставки</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Импорт на клиенти</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Експорт на клиенти</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Вземи GSM данни</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Сервизна дата</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Провери параметрите на устройството/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Зареди изображение за дисплей STM32L031</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Настройки на Bluetooth устройства</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Информация за фърмуера</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL на сървъра на телекома</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Демо продажби НАП</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Рестартирай програмата с администраторски права</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Импорт на GPRS параметри</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Експорт на GPRS параметри</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Покажи папката с лог файлове</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Информация за QR баркод на клиента</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Информация за валутния параметър</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Настройки на NCT сървър / прокси</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Геолокация</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Системни параметри</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Департаменти</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>Артикули</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Оператори</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Лого редове</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Данъчни групи</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Плащания</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Опаковки</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенти</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Коментарни редове</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Мерни единици</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Допълнителни данъци</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Валути</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршрути</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Станции</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Цени по маршрути</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Информация за паркинг</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Комуникационни параметри</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Главен прозорец</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>От номер</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>До номер</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Прочети диапазон</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Програмирай диапазон</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Точно съвпадение</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Съдържа</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търси</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Проверка на баркодовете за дублирани записи.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Провери баркодове</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Може да е необходимо да поставите сервизен джъмпер</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Нулирай паролите</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочети</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програмирай</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Прочети всички 10000 станции</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчети</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Лента с инструменти</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Други</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Нов
документ</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Създай нов документ</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Отвори
документ</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Отвори съществуващ документ</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Запиши
документ</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Запиши документа</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Запиши с друго име</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Изход от програмата</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Импорт на комуникационни параметри</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Експорт на комуникационни параметри</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Нов
ред</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Прочети
таблица</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Програмирай
таблица</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Прочети
всички</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Програмирай
всички</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Изтрий
избраните</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Статус на устройството</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Статус на
устройството</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS настройки</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Смяна на SD карта</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Комисионни такси</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>ЕИК/ЕГН</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Прочети станциите в диапазон</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Изтрий избраните артикули</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Смени изображението на избрания артикул</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Изтрий данните на избраните купувачи</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Смени цената на избраните артикули</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Изтрий избраната валута</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Инициализирай валутите отново</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Изтрий данните на избрания маршрут</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Изтрий данните на всички маршрути</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Изтрий данните на избраната станция</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Изтрий данните на всички станции</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Продуктовият каталог не е наличен</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Прочети от сървъра</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Проверете дали е поставен сервизният джъмпер и устройството е в &apos;Сервизен&apos; режим.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>секунди изминаха</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Файлове от тип</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Търсене на познати устройства..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>За да извършите това действие, към компютъра трябва да е свързан принтер.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Комисионна такса</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Данъчна група</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>ФИСКАЛЕН</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>Връзка с артикул</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>При четенето възникнаха грешки:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>При програмирането възникнаха грешки:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Искате ли да програмирате всички данни в устройството?
(Предишните данни ще бъдат заменени с данните от текущите таблици)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Програмирането на единичен ред не е разрешено.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Дублиран баркод</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>Намерени са %1 дублирани баркода сред %2.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Дублираните записи са маркирани в таблицата.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Не са намерени дублирани баркодове сред %1 артикула в таблицата.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Искате ли да инициализирате отново всички данни за валути?
(Въведените преди това данни ще бъдат заменени със стойностите по подразбиране)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Валутите са инициализирани отново успешно.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Неуспех при </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Искате ли да затворите текущия документ?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Завършек</translation>
    </message>
    <message>
        <source>done</source>
        <translation>изпълнено</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>частично изпълнено</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>неизпълнено</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ред %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Ред %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: данните са твърде дълги за една команда (най-много %2 байта)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; записът остава под стария си номер %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; програмирането обратно под стария номер %1 е неуспешно:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Имайте предвид, че въведеният текст за &apos;Завършек&apos;</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>ще бъде отпечатан, ограден с &apos;# &apos; &apos; #&apos;</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Например</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>       Заповядайте отново!       </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>ще бъде отпечатан:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Системното хранилище за тайни не е достъпно: API ключът и паролата за проксито се пазят само за тази сесия и не се записват.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Документът е отворен</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Запиши базата данни</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Отвори съществуваща база данни</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Файлове с бази данни (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML файлове (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV файлове (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Записът в %1 заменя тези таблици, които не са прочетени от него; съдържанието им ще бъде загубено:
%2

Да се запише ли въпреки това?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Запис на документа</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Документът е записан</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Тези таблици от %1 не бяха прочетени; разделите им остават празни:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Експортиране...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импортиране...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Програмиране на системните параметри</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Департаменти</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Програмиране на департаментите</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>Артикули</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>Програмиране на артикулите</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Оператори</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Програмиране на операторите</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Програмиране на редовете</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Данъци</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Програмиране на данъчните групи</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Плащания</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Програмиране на плащанията</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Опаковки</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Програмиране на опаковките</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Данни за купувачи</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Програмиране на данните за купувачи</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Програмиране на валутите</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>Таблицата с артикули е празна.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Таблицата с клиенти е празна.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Таблицата с комуникационни параметри е празна.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Файлът %1 не може да бъде отворен за запис.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>Ред %1, колона %2 (%3) съдържа символа U+%4, който не може да се запише в XML файл. Нищо не е експортирано.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Файлът %1 не може да бъде отворен за четене.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>Файлът %1 не е файл с таблица.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>Файлът %1 не е коректен XML (ред %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Импортът спря на ред %1: редът е празен.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Базата данни не може да бъде отворена</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: не е таблица</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: колони, различни от тези, които програмата записва (файл от друга версия)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Записът е отменен; файлът не е променен.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Изберете папка</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Търсенето в продуктовия каталог е неуспешно</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Четене</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Програмиране</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Не е програмирано, за да запази устройството това, което съдържа:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>Програмирането на всички данни е отменено:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>Четенето на всички данни е отменено:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Не е програмирано - четенето му е неуспешно</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Не е програмирано - четенето на таблицата спря преди края ѝ</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Не е програмирано - никога не е прочетено от устройството</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Четене на системните параметри</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Четене на департаментите</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Четене на операторите</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Четене на редовете</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Четене на данъчните групи</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Четене на плащанията</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Четене на опаковките</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Четене на данните за купувачи</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>Четене на артикулите</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Четене на валутите</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>Пореден номер на ФУ в обекта</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Въведете 2 цифри (01 по подразбиране). Възможни стойности: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - протокол &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - резервиран</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - протокол &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>График за автоматичен дневен Z отчет</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Час и минути за автоматичен дневен Z отчет (0000 по подразбиране). При стойност 0000 и отпечатани бонове в 23:59:59 в деня на последния бон ЕКАФП ще запише пълен дневен финансов отчет в КЛЕН и във ФП и ще генерира документ за него. При стойност 1705 и отпечатани бонове в 17:05 в деня на последния бон ЕКАФП ще запише пълен дневен финансов отчет в КЛЕН и във ФП и ще генерира документ за него.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Не се използва.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Програмиране..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Четене..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>Ред %1, колона %2 (%3) съдържа символа U+%4, който не може да се запише в CSV файл. Нищо не е експортирано.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>прекъснато от грешка във връзката:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>нищо не е прочетено от устройството</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Номер на устройството</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Вид документ</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Номер на документ</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Дата/час на документа</translation>
    </message>
    <message>
        <source>UNP</source>
        <translation>УНП</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Кол.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Обща сума</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Фактура №</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>ЕИК на получателя</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Номер на сторниран бон</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Номер на сторнирана фактура</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Причина за сторно</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Опит за експорт на празни данни.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>Файлът %1 не може да се запише.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>Запис на файл от КЛЕН</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN файлове (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Файлове с изображения (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Запиши BIN файл</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Да се рестартира ли програмата сега за работа с %1?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Програмата продължава с %1; следващото ѝ стартиране предлага %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n грешка</numerusform>
            <numerusform>%n грешки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n ред, чието четене е неуспешно</numerusform>
            <numerusform>%n реда, чието четене е неуспешно</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n ред от четене, спряло преди края на таблицата</numerusform>
            <numerusform>%n реда от четене, спряло преди края на таблицата</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n ред, никога не прочетен от устройството</numerusform>
            <numerusform>%n реда, никога не прочетени от устройството</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n ред без паролата на оператора</numerusform>
            <numerusform>%n реда без паролата на оператора</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>Преглед на копия на КЛЕН</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Програмата продължава с %1; следващото ѝ стартиране отваря %2, без да пита.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>Заглавният ред на %1 няма колоната „%2“ на място %3: колона липсва или не е на мястото си. Нищо не е импортирано.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Отчет по оператори</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид отчет</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X отчет</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Четене във файл</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Кратък формат на отчета.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Кратък формат</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Пълен формат на отчета.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Пълен формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Въведете парола</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PeriodicRepDialog</name>
    <message>
        <source>Periodical Departments Report</source>
        <translation>Периодичен отчет по департаменти</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид отчет</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X отчет</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PrintDiagInfoDialog</name>
    <message>
        <source>Print Diagnostic Information</source>
        <translation>Печат на диагностична информация</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Принтер: смяна на дисплей</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Вид дисплей</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Дисплей 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - без джъмпер !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - позиция 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - без джъмпер !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Дисплей 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - позиция 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - позиция 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - няма</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Дисплей STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>За да не повредите принтера или дисплея,&lt;br&gt;преди да програмирате принтера за новия дисплей, изключете сегашния дисплей !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Системен параметър</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Системните параметри не могат да се променят: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>Дължината %1 на данните на системен параметър %2 не съответства на зададената дължина %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>за</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Захранваща платка JP102 - позиция 1-2 (откъм USB)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Захранваща платка JP102 - позиция 2-3 (откъм DC букса)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Смяната на дисплея завърши успешно.

Моля, проверете отново джъмперите,
рестартирайте принтера
и включете новия дисплей.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Размер на дисплея %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Знаци на дисплея от %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Четене на системен параметър %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Запис на системен параметър %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Системните параметри са записани.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Не всички системни параметри са записани.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Смяната на дисплея не е завършена:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Изберете файл</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Преглед на:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Име на &amp;файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Файлове от тип:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Горна папка</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Компактен списък</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробен списък</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отваряне</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Запазване</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>Из&amp;биране</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Запазване като</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Търсене на папка</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова папка</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуване</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Изтриване</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показване на &amp;скритите файлове</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Наскоро използвани места</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Връщане назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Преминаване напред</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Преминаване към горната папка</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Превключване в режим на компактен списък</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Превключване в режим на подробен списък</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Страничен панел	</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Списък от системни и любими места</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вече съществува.
Искате ли да го замените?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Наистина ли искате да изтриете „%1“?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файлът не е намерен.
Моля, уверете се, че е посочено правилно име на файл.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папката не е намерена.
Моля, уверете се, че е посочено правилно име на папка.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата на промяна</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Моят компютър</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмяна</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;втаряне</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрязване</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Поставяне</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избиране на всичко</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Всички файлове (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN файлове (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстови файлове (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Изберете папка</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Файлове от тип</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Подробности…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>По-малко…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>сторно</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;В БРОЙ&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;ЧЕК&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;талон&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;външни талони&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;амбалаж&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;вътрешно обслужване&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;повреди&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;с кредитни / дебитни карти&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;банкови преводи&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;НЗОК&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;резерв 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Зона 0 - плащания само в BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> В BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Зона 1 - плащания само в BGN, сумите се печатат и в евро</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Зона 2 - плащания само в евро, сумите се печатат и в BGN (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> В ЕВРО</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Зона 2 - плащания само в евро, сумите се печатат и в BGN (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Зона 3 - плащания само в евро</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Датата е преди датата на предишния документ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общ оборот</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>македонски продукти</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Общ оборот сторно</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>A</source>
        <translation>А</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <source>C</source>
        <translation>В</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Г</translation>
    </message>
    <message>
        <source>Total Turnover of mineral oils</source>
        <translation>Общ оборот минерални масла</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Общо количество минерални масла</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Фискален бон</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Обработка на прочетените данни...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X отчет</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z отчет</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчет</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Служебен бон</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Отчет от ФП</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Служебно въведена или изведена сума</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Копие на бон</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Данни към НАП</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Продажба</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Сторно - рекламация</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Сторно - операторска грешка</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Сторно - друга причина</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Запазване на всичко</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да за &amp;всички</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;е за всички</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекъсване</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пренебрегване</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отхвърляне</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Прилагане</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулиране</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По подразбиране</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмяна</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;втаряне</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрязване</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Поставяне</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избиране на всичко</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Невалидни данни за Data Matrix код. Дължина: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Невалидни данни за QR код. Дължина: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Невалидни входни данни</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Четенето на КЛЕН от устройството е спряно.</translation>
    </message>
    <message>
        <source>FISCAL BON</source>
        <translation>ФИСКАЛЕН БОН</translation>
    </message>
    <message>
        <source>FISCAL  BON</source>
        <translation>ФИСКАЛЕН  БОН</translation>
    </message>
    <message>
        <source>Welcome again!</source>
        <translation>Заповядайте отново!</translation>
    </message>
    <message>
        <source>Welcome  again!</source>
        <translation>Заповядайте  отново!</translation>
    </message>
    <message>
        <source>VALID UNTIL </source>
        <translation>ВАЛИДЕН ДО </translation>
    </message>
    <message>
        <source>There is no data in the device for receipt</source>
        <translation>В устройството няма данни за бон</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Бонът не може да бъде записан като изображение</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Демо продажби НАП</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажби</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Място на изходния файл:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печат на устройството</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажба</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Ябълков пай</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Хляб</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Торта</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Бонбон</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Кафе</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Сладолед</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Сок</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Усмивка</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Чай</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Играчка</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Фискалният бон все още е отворен в устройството.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Поддържа режим eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Регистрирано за работа в режим eShop</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Фискалният бон не е отворен</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Цената на артикула не е намерена</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Фискалният бон не е затворен</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Невалидни входни данни</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Четенето на КЛЕН от устройството е спряно.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>отговор</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Командата не може да бъде разчетена</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Използвайте стойности от %1 до 254 или от 0x%2 до 0xFE</translation>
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
        <translation>Нов</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Нов ред</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Зареждане на примерен шаблон с команди за нов ред</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Спиране при първа грешка</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Закъснение между командите</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Закъснение между последователните команди от таблицата (0 до 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Повтаряне на всичко / закъснение</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Повтаряне на всички команди от таблицата</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Закъснение преди повторение на всички команди от таблицата (0 до 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данни</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>Файлът KTest е отворен</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Искате ли да затворите текущия документ?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>Файлът KTest не може да бъде прочетен</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>Файлът KTest не може да бъде записан</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>Файлът KTest е записан</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Допълнителни команди</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - повтаряне на командите до END LOOP толкова пъти, колкото е посочено в Data</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - краят на повтаряните команди</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - изчакване толкова милисекунди, колкото е посочено в Data</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - спиране</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Специални символи в Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - произволен байт от 0x01 до 0xFF с две шестнадесетични цифри, напр. \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Портът на устройството не може да бъде отворен.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>Съдържанието на файла KTest е променено.
Желаете ли да запишете промените преди изход?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Отварянето е спряно; прочетени редове: %1. Останалата част от файла не е в таблицата</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Смяна на SD карта</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Смяна поради повреда на старата КЛЕН</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Промяна</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Настройки на NCT сървър / прокси</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>При запис на артикули имената им да се четат от NCT сървъра</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Използване на услугите на NCT сървъра</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес на сървъра</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Използвай API ключ</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API ключ</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Използвай прокси</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>IP на прокси сървъра</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>Например: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт на проксито</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>Например: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Прокси с удостоверяване</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Потребител за проксито</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Парола за проксито</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Device Number</source>
        <translation>Номер на устройството</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер на ФП</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДС номер</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия на фърмуера</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Модификация на фърмуера</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Контролна сума на фърмуера</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Дължина на реда на принтера</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Дължина на коментарния ред</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Дължина на имената</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Дължина на имената на плащания</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Брой департаменти</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Брой артикули</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Брой оператори</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Брой данъци</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>Първият данък е редактируем</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Първи нередактируем данък</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Брой плащания</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Брой горива</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ширина на графичното лого</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Височина на графичното лого</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Не прави нищо</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки на устройството</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Име на устройството</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Държава</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Изчисли контролна сума</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Комуникационни настройки</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Комуникационен порт</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Bluetooth комуникационен порт</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорост</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Свързан</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Модел OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Други настройки</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Език на програмата</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Рестарт с админ. права</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Прочети от устройството</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Фискализирано</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Нефискализирано</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>ПИН на доставчика</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Изберете &apos;Комуникационен порт&apos; и &apos;Скорост&apos;, след това натиснете бутона &apos;Прочети от устройството&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Моля, изберете модел (име на устройството).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Моля, изберете COM порт.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Свързване с</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Избраният COM порт (%1) не е активен или не може да бъде отворен.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Свързан с</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Няма отговор</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Устройството не приема изпратените от компютъра данни (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Неразпознат модел за %1 %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>Предишният фискален бон не е затворен.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Анулирай</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Предишният служебен бон не е затворен.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Затвори бона</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Грешка при четене от устройството.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Държавата на устройството се различава от
зададената в програмата държава.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Избрана в програмата: %1
Съобщена от устройството: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Информация за QR баркод на клиента</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Печат на QR код за клиента (системен параметър 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Коментарен ред в началото</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Полета</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Приложи</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахни</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Коментарен ред в края</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Вземи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Номер на устройството</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Номер на документ</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Дата и час на документа</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажби</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Обща сума</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Обща отстъпка</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Обща надбавка</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Номер на департамент</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>Номер на артикул (PLU)</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Текст/име на продажбата</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Сума (количество x цена)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Данъчна група</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Моля, изберете ред за бутона</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Вече има поле</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>в шаблона</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Полето</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>трябва винаги да е в началото на шаблона</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>трябва винаги да е в края на шаблона</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Устройството не поддържа тази команда.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Моля, първо прочетете</translation>
    </message>
    <message>
        <source>button</source>
        <translation>бутон</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: стойността е твърде дълга за една команда (най-много %2 байта)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>В БРОЙ</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ЧЕК</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>талон</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>външни талони</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>амбалаж</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>вътрешно обслужване</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>повреди</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>с кредитни / дебитни карти</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>банкови преводи</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>НЗОК</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>резерв 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>по подразбиране</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>фиксирана</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>минимална</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>максимална</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>Не се използва</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Свободна стойност</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Опит</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Искате ли да изчакате допълнително?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Операцията е неуспешна</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Неуспешен запис на данни във фискалната памет</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Грешка в комуникацията</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прекъснато от потребителя</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Грешка при анализ</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Грешка при анализ (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>Липсва &apos;P&apos; в отговора на устройството</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Грешка при въвеждане</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Командата не е разрешена в текущия режим - влезте в подходящ режим (фискален принтер, сервизен, PC или друг)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Няма департамент</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Грешка SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Неуспешно програмиране на логото</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Входно-изходна грешка на файл</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Няма отговор</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Достигнат е максималният брой изпращания</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Предишната операция още се изпълнява</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> COM портът е премахнат</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Устройството не приема изпратените от компютъра данни (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Грешка при анализ (различна команда в отговора)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Грешка при анализ (различна последователност в отговора)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Грешка при анализ на статус байтовете</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. Няма свободни записи във ФП.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> Не може да се започне сесия в текущото състояние на устройството</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Празен отговор</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>Четене на името на артикула от сървъра...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Грешка при анализ - въведете станция</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Грешка при анализ - въведете име на артикула</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Грешка при анализ - открити са неразрешени данни</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Пропуснато - празно поле</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Грешка в приложението</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Грешка при анализ - въведете цената в цели числа</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> За промяна на данните на оператор трябва да се въведе текущата/старата му парола</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Грешна сервизна парола</translation>
    </message>
    <message>
        <source>other</source>
        <translation>друго</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Комуникационното устройство не може да бъде отворено: %1 - грешка %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Комуникационното устройство не може да бъде конфигурирано: %1 - грешка %2 (%3).</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Нов ред</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Програмирай избраните</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Прочети избраните</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Програмирай таблица</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Прочети таблица</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализ на статуса</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
