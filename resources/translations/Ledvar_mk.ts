<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Годишен сервис</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Слободни записи</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Датум на последен годишен сервис</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Посебен статус</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Дали сакате да го обновите годишниот сервис
за тековниот уред?</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>Извештај по артикли</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид извештај</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X извештај</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Печати ги сите програмирани артикли</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Печати ги сите програмирани неоданочиви артикли</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Печати ги сите продадени неоданочиви артикли</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Печати ги сите непродадени артикли</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Краток формат на извештајот</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Целосен формат на извештајот</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Целосен формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Локација на излезната датотека:</translation>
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
        <translation>Анализа на статус</translation>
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
        <translation>Поставки за Bluetooth уреди</translation>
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
        <translation>Баркод читач</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Тест на комуникацијата</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Добивање на статусот на терминалот&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;или на статусот и параметрите&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;на претходно извршено плаќање.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Заврши ја последната трансакција</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Овој метод започнува постапка за порамнување и&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;издавање потврда во терминалот.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Секоја успешно авторизирана трансакција&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;мора да се заврши со овој метод.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ако се испрати ново барање за купување&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;пред да заврши последната трансакција,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;терминалот ќе врати грешка.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Откажи ја последната трансакција</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Овој метод започнува&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;постапка за автоматско поништување&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;во терминалот. Методот&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;може да се користи за последната успешно авторизирана&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;трансакција што не е завршена.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Испрати лог-датотека</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Испраќање лог-датотека&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;од терминалот&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;до серверот на myPOS.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ако сакате да користите повеќе од едно плаќање со протоколот &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt;, можете да програмирате уште едно во картичката &lt;span style=&quot; font-weight:700;&quot;&gt;Плаќања&lt;/span&gt;. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Името на плаќањето мора да почнува со &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;На пример: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, со &apos;Број на таг за НАП&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - со кредитни / дебитни картички&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Вага BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Вага Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Вага CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC адреса (само за читање)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>Овој уред нема поставки за Bluetooth периферни уреди.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>поврзано со плаќање</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>плаќањето да се промени во &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Едно плаќање %1 ќе биде програмирано на позицијата што ја избравте.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Едно плаќање %1 беше програмирано на позицијата што ја избравте.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Програмирани се %1 плаќања %2.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Плаќање %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Број на таг за НАП</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Изберете &apos;%1&apos; или &apos;%2&apos; за &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Изберете &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Плаќање</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Изберете плаќање што ќе биде презапишано</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Ве молиме, прво прочитајте</translation>
    </message>
    <message>
        <source>button</source>
        <translation>копче</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>MAC адресата се состои само од хексадецимални цифри, најмногу 12.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Не се користи</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Слободна вредност</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запис со погрешен CRC</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Даночен број</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промена на даночните стапки</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промена на децималната точка</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Промена на заглавието</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Исклучена фискална меморија</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Исклучен печатач</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Грешка на SD картичката</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID на фискалната меморија</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Дополнителни податоци</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Крај на користењето на ФМ</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промена на CID на SD картичката</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID на податоците на терминалот</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Промена на софтверот</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Примена команда END</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Промена на валутата</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>За да го извршите ова дејство, уредот мора да биде поврзан со компјутерот.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Непрепознаени податоци</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запис со погрешна должина</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запис со погрешен тип</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Бројач на сметки</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Фискални</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Поврат</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Вкупен бројач на сметки</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Бројач на нулирања</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Вкупен бројач на нулирања</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Вкупен промет</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Плаќања</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Заокружување на вкупниот промет од продажба</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Заокружување на вкупниот промет од поврат</translation>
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
        <translation>Попусти</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Доплати</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Внесување готовина</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Исплата на готовина</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>парч.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Износ</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Износ &apos;ГОТОВИНА&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Неанализирани податоци</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Вкупен промет по даночни групи</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Промет по даночна група</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>ДДВ даночна група</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Број на сметка</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Тековен број на ЕЖ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Бројач</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Даночна стапка</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксна позиција</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Број на ред од заглавието</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>Настанато</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Отстрането</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD лозинка</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Бројач на Z извештаи </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Сметка бр.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Број на ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Број на ФМ</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID код</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>ДДВ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДВ број</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Рег. број</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>Вид ДДВ</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Оштетен запис</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>ЕИК според БУЛСТАТ</translation>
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
        <translation>сервисен број</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Преполнета ФМ</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Промена на сопственикот</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Прекината регистрација</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Расходување</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Оштетување на ФМ што оневозможува нејзино читање</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Лош запис во ФМ</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Грешка при пуштање во употреба</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>По завршување на теренското тестирање</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Привремено прекинување на дејноста</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Број на ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Број на ФМ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДВ број</translation>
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
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксна позиција</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Број на ред од заглавието</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Датум на настанување</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Датум на отстранување</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Причина за промената</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD лозинка</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Телефонски број</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Дополнителни податоци</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Даночен број</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промена на даночните стапки</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промена на децималната точка</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Промена на заглавието</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Исклучена фискална меморија</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Исклучен печатач</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Грешка на SD картичката</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID на фискалната меморија</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Крај на користењето на ФМ</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промена на CID на SD картичката</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID на податоците на терминалот</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Промена на софтверот</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Промена на валутниот параметар</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Бројач</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Промет по даночна група</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Износ на промет по даночна група</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Оштетено</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Даночна стапка</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Број на сметка</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Тековен број на ЕЖ</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Неважечки податоци</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенти</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Вкупен промет</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Поврат - рекламација</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Поврат - грешка на операторот</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Поврат - друга причина</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>парч.</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>во износ од</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Промет од поврат</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Попусти</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Доплати</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Внесување готовина</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Исплата на готовина</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Износ</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Плаќање</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Неанализирани податоци</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Вкупен промет по даночни групи</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Плаќања</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ВКУПЕН ИЗВЕШТАЈ</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Износите не се претворени: девизниот курс е 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Нема дополнителни податоци на адресата</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Опис на тековниот валутен параметар</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Девизен курс</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Износите не се претворени: записот е оштетен</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Регистрациски код на уредот</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Даночен број</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Бројач</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промена на даночните стапки</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Даночна стапка</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Годишен сервис</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Примена команда END</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запис со погрешен CRC</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запис со погрешна должина</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запис со погрешен тип</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Непрепознаени податоци</translation>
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
        <translation>ПОВРАТ ПРОДАЖБИ</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>НАБАВКИ</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>ПОВРАТ НАБАВКИ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Број на ФУ</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Даночен број</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Бројач</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДВ број</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Рег. број</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Лозинка на даночниот орган</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксна позиција</translation>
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
        <translation>Промена на даночните стапки</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Даночна стапка</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промена на децималната точка</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промена на CID на SD картичката</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD лозинка</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Промет</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>Корекција на ДДВ</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Број</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Внесен износ</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Исплатен износ</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Ненулирачки износ</translation>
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
        <translation>Датум</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Сер. бр.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Бројач</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксна позиција</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Број на ред од заглавието</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>SD лозинка</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Даночен број</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промена на даночните стапки</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Промена на децималната точка</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Промена на даночниот број</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промена на CID на SD картичката</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID на податоците на терминалот</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Крај на користењето на ФМ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Број на ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Број на ФМ</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID код</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>ДДВ</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Даночна стапка</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксна позиција</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Бројач на Z извештаи</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Вкупен бројач на фискални сметки</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Вкупен бројач на сметки за поврат</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Фискални сметки во извештајот / вкупен бројач</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Сметки за поврат во извештајот / вкупен бројач</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>Бројач CMOS во извештајот / вкупен бројач</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Вкупен промет</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>заокружен</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Вкупен промет во готовина</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Вкупен промет со други плаќања</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Вкупен промет на поврат</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation>RAPORT FISKALNY DOBOWY</translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation>Датум на почеток на продажба</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Датум на крај на продажба</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Промет по даночна група </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Промет по ослободена група</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Вкупно даночни групи (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Вкупен промет по даночни групи (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>CMOS бројач</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Промени во програмирањето</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>Број на сторна</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Износ на сторна</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Сметки за продажба</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Име на валутата</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Вкупно за даночна група</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запис со погрешна должина</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запис со погрешен тип</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запис со погрешен CRC</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Непрепознаени податоци</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Сликата на фискалната меморија не може да се прочита: премногу е кратка или не е хексадецимален текст.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Периодичен извештај од ФМ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДВ број</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>КУМУЛАТИВНО</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Бројач</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Број на ФУ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Даночен број</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксна позиција</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Промена</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>ПРЕМИНАТ ЛИМИТ НА CMOS РЕСЕТИРАЊА</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Промена на даночните стапки</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Даночна стапка</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Крај на користењето на ФМ</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>КРАЈ НА ЗАПИСИТЕ ВО ФМ</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Промена на CID на SD картичката</translation>
    </message>
    <message>
        <source>new</source>
        <translation>нова</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>постоечка</translation>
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
        <translation>полна</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>принудно затворена</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Прв број на дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Последен број на дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Прв датум на дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Последен датум на дневен &apos;Z&apos; извештај</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ЗАТВОРЕНА</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>ПРИЧИНА ЗА ЗАТВОРАЊЕ</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Промена на софтверот</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Промена на валутата</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ВКУПЕН ИЗВЕШТАЈ</translation>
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
        <translation>ВО МЕСЕЦОТ</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>Не се пронајдени записи за избраниот период</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Не се пронајдени записи за избраните броеви на извештаи</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запис</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Дневни извештаи што недостасуваат во меморијата</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Оштетен дневен извештај, надвор од збировите</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Оштетени дневни извештаи, надвор од збировите</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Оштетено</translation>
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
        <translation>Датум</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>непрепознаен тип на запис</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Почетен запис</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Регистрациски код на уредот</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Бројач</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксна позиција</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Број на ред од заглавието</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневен &apos;Z&apos; извештај</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Сметка</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Локација на датотеката</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Датотеката %1 веќе постои.
Дали сакате да ја презапишете?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Датотеката %1 не може да се отвори за запишување</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Обидете се да изберете друга папка</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Датотеката не може да се отвори: %1. Грешка %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>Прочитани %1 од %2 бајти од датотеката %3.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Извештај по сметки (по купувач)</translation>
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
        <translation>ЕДБ на купувачот</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Име на купувачот</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитај</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Читај Ex</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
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
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Број на сметка</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Износ на сметка</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Попуст/доплата</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Датум/време</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ЕДБ</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>ДДВ бр.</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>Име на артикл</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>Кол. артикл</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Внесете дополнителни податоци</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Код на дејство</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Контролен код</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Сервисен код</translation>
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
        <translation>Тест команда</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Код на командата</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Податоци на командата</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Повторно испрати ја последната команда (со ист реден број)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Прикажи ја целата сметка при читање на QR кодот со команда 116 / 0x74</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Исчисти</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Испрати</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Папка за датотеката на последната сметка (само за команда 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Испратени податоци hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Податоци од одговорот</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Податоци од одговорот hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неважечки влезни податоци</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Користете вредности од %1 до 254 или од 0x%2 до 0xFE</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Изберете фирма и земја</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Не прашувај повторно</translation>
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
        <translation>Дневен извештај</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид извештај</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X извештај</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Печати артикли</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Зачувај податоци за операторите</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Краток формат на извештајот</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Збирно печатење</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Целосен формат на извештајот</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Детално печатење</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Локација на излезната датотека:</translation>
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
        <translation>Анализа на статус</translation>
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
        <translation>Датум и време</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Денови со предупредување пред блокирање на уредот</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Блокирање по сервисниот датум</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Сервисна лозинка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Датум на сервис</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Неважечка вредност или не е поставена</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Читањето не ги прочита сите полиња: внесете го секое од нив за да ги поставите.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Информации за тековниот ден</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Последен Z запис</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Следен документ бр.</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Следна фактура бр.</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Датум на последен годишен сервис</translation>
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
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Износ на плаќање</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Износ</translation>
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
        <translation>Извештај по оддели</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид извештај</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Периодичен Z извештај</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Периодичен X извештај</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X извештај</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Печати ги сите оддели</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Краток формат на извештајот.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Целосен формат на извештајот.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Целосен формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Локација на излезната датотека:</translation>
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
        <translation>Анализа на статус</translation>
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
        <translation>Оваа операција ќе предизвика преполнување</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Погрешна врска со даночна група</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Немате право на повеќе трансакции во оваа сметка</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Немате право на повеќе плаќања во оваа сметка</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Обид за регистрирање продажба со нулев износ</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Обид за регистрирање продажба откако е започнато плаќањето</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Немате право на избраната операција</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Врската со даночна група е оневозможена</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Неограничен број на фактура</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Погрешен датум/време</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Внесена е повеќе од една децимална точка</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Премногу плус/минус</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Погрешна позиција на плус/минус</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Неважечки знак - на пример баркод што не содржи само цифри</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Премногу знаци по децималната точка</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Внесени се повеќе знаци од дозволеното</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Обид за излез од режимот за продажба кога фискалната сметка е отворена, а нема плаќање</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>Во овој случај сте притиснале погрешно копче</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Вредноста е надвор од дозволениот опсег</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Доплата или попуст е забранет</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Операцијата &apos;СТОРНО&apos; не е можна</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Обид за длабоко сторно на непостоечка трансакција</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Обид за плаќање пред да се отвори сметка</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Обид за продажба на артикл со количина поголема од залихата</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Погрешна комуникација меѓу касата и електронската вага</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Празно име</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Фискалната меморија е полна</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Фискалната меморија е речиси полна</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Погрешен баркод (погрешна контролна сума)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Обид за регистрирање продажба или извештај со нулев баркод</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Обид за програмирање артикл со баркод од тежински тип</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Обид за продажба или извештај со непрограмиран баркод</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Обид за програмирање веќе постоечки баркод</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Вкупно за тежински баркод</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Исто име</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не е пронајдено</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Погрешна SHA1 низа</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Името на валутата не е програмирано</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Заглавието не е програмирано</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Даночните стапки не се програмирани</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Чипот не постои</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD картичката не е празна</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Неправилна SD картичка</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD картичка - датотеката не е пронајдена</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD картичка - датотеката не може да се отвори</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD картичка - не може да се презапише</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD картичка - грешка при запишување</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Не е внесен сертификат</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Фискалната меморија не постои</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Погрешни податоци во ФМ !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Грешка во запис на ФМ !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Грешка во големината на ФМ !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Големината на ФМ е променета !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Потребни се податоци за серверот</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Примена е команда за крај</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Дневен извештај со ист датум</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Преполнување мин.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Дневниот финансиски извештај е преполнет</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Поминаа повеќе од 24 часа од првата сметка без дневен Z извештај</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Извештајот по оператори е преполнет</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Извештајот по артикли е преполнет</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Преполнување на периодичниот извештај</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Тековниот датум е по датумот за сервис</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>ЕЖ е преполнет</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Преполнување макс.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Потребен е периодичен Z извештај</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Пред бараната операција мора да издадете дневен Z извештај</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Пред бараната операција мора да издадете Z извештај по оператори</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Пред бараната операција мора да издадете Z извештај по артикли</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Пред бараната операција мора да издадете Z извештај по категории</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>ЕЖ не е празен</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Забрането е менување на вредноста на ова поле</translation>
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
        <translation>SAM не постои</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Терминал: нема доволно простор</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Терминал: истечено време</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Терминал: различен</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Терминал: погрешен одговор</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Терминал: SIM картичката е заклучена</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Пред бараната операција мора да направите рачен пренос.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Терминал: различна SIM картичка</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Терминал: комуникација со серверот</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Терминал: нема дозвола од серверот</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Терминал: погрешни податоци од серверот</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP датотеката постои</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Потребен е Vantor</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Терминалот не е празен</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Терминал: комуникација со ID на операторот</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Забранета операција</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Не е внесена вредност</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Погрешни FTP поставки</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>Се приближува DRAVK</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Погрешна SD картичка</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD картичката е променета</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Нема SD картичка</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD картичката е полна</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD картичката е празна</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Нема хартија</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Годишен сервис</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Нема SIM картичка</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Испраќање податоци на серверот</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Статус на уредот</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Анализа на статус од текст</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Неважечки текстуален формат на статусните бајти.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Мора да биде од типот</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Статусен бајт 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Статусен бајт 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Статусен бајт 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Статусен бајт 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Статусен бајт 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Статусен бајт 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Синтаксна грешка</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Неважечка команда</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Датумот и времето не се поставени</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Без надворешен дисплеј</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Грешка на печатачот</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Општа грешка 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не се користи</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Преполнување на износите</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Забранета команда</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Нулирана меморија</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Резервирано</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Грешка на ножот</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Нема хартија</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Хартијата е при крај</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Нема хартија (КЛ)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Отворена фискална сметка</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Хартијата е при крај (КЛ)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Отворена нефискална сметка</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Печатењето е овозможено</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Грешка при запишување во ФМ</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Грешка во комуникацијата</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Лош запис во ФМ</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ФМ е речиси полна</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ФМ е полна</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Општа грешка 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Преполнета ФМ</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Уредот е фискализиран</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Даночните стапки се поставени</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Сериските броеви се поставени</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Отворена е сесија за пренос на податоци</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Код на грешка или преполнување</translation>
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
        <translation>Земи статус</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Блокиран по 24 ч</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Ненулта</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Дневен извештај</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Извештај по оператори</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Јазик (искл. - руски/вкл. - казашки)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>ЕЖ е променет</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Привремена одјава</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Број на SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL на серверот на телеком-операторот</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Ве молиме, прво прочитајте</translation>
    </message>
    <message>
        <source>button</source>
        <translation>копче</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: вредноста е предолга за една команда (најмногу %2 бајти)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Сервисно пополнување записи</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Сервисен режим</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Слободни записи што остануваат</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Слободни записи</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>Записи за CMOS грешки</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>Редови во ЕЖ</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Посебен статус</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Пополни записи</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Внесете податоци во задолжителните полиња.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Дали сакате да го пополните
ЕЖ на тековниот уред</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> и ФМ</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>Слободни редови во ЕЖ</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Слободни редови</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитај ЕЖ од SD картичка</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По број</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>По број на поврат</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>По број на нефискална сметка</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>По извештај</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По датум    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Од</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид сметки</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Сите</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискални сметки</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Поврат</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Податоците како што се отпечатени на сметката.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Проширен формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Податоци структурирани за извоз.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Извези ја ЕЖ датотеката во документ      </translation>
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
        <translation>Локација на излезната датотека:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Име на излезната датотека:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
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
        <translation>Прочитај</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Читањето на ЕЖ од уредот е запрено.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>Читањето на ЕЖ од уредот е неуспешно.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>По фискален број</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Дали сакате да ги зачувате прочитаните податоци пред запирањето?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Ве молиме, почекајте...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неважечки влезни податоци</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Податоците прочитани пред запирањето се зачувани.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>ЕЖ е успешно прочитан.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Не се пронајдени сметки за</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Датотеката %1 не може да се отвори за запишување.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Ве молиме, изберете едно од</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Датотеката %1 не може да се отвори за запишување</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Моментално избрано: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Обидете се да изберете друга папка</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Датотеката %1 веќе постои.
Дали сакате да ја презапишете?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>ЕЖ пристигна без завршниот ред и може да е нецелосен.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитај ЕЖ од SD картичка</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>По број на документ</translation>
    </message>
    <message>
        <source>from</source>
        <translation>од</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>По број на Z извештај</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>По датум на документ</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид сметки</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискални сметки</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Продажба</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Поврат</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Z извештаи</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Сите фискални сметки</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Службени сметки</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Уплата / исплата на готовина</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>X извештаи</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Сервисни операции</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Сите</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Вид на читање</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Податоците како што се отпечатени на сметката.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Проширен формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Податоци структурирани за извоз.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Извези ги податоците во csv датотека</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Локација на излезната датотека</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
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
        <translation>Прочитај</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитај ЕЖ од SD картичка</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По број</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По датум    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Од</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид сметки</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Сите</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискални сметки</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>Извештај од ФМ</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Нефискални</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Поврат</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Податоците како што се отпечатени на сметката.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Проширен формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Податоци структурирани за извоз.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Локација на излезната датотека:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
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
        <translation>Прочитај</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Читање на EJT од SD картичка</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>Број на SD картичка</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Извештаи</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>Од број:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>До број:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>Од датум:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>До датум:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Вкупно извештаи:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Историја</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>По артикли</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>По број на извештај</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>За период</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>По име на артикл</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Точно име</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Го содржи името</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Акцизни стоки</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>По стапка на ДДВ</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>По име на артикл и стапка на ДДВ</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Само извештаи</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Фискални сметки</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Поништени сметки</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Нефискални документи</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Барај</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>По извештаи</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Податоците како што се отпечатени на сметката.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Податоците подредени за извоз.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Целосен формат</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по број на дневен извештај</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По број</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по датум на дневен извештај</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По датум    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месец на дневен извештај</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>По месец</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Изберете кој било датум од саканиот месец</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Папка со извештаи</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Прелистај</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Колони по страница</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>со табела</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Зачувај извештај(и) во txt датотека на дискот</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печати извештај на печатачот на компјутерот</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Периодичен извештај од EJT</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>ПРЕМИНАТ ЛИМИТ НА CMOS РЕСЕТИРАЊА</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Промена на валутата</translation>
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
        <translation>БРОЈ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>ИЗНОС</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>БРОЈ НА КАРТИЧКА</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>ECR ID БРОЈ</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>ОД ИЗВЕШТАЈ</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>ДО ИЗВЕШТАЈ</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>ОД ДАТУМ</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>ДО ДАТУМ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СОСТОЈБА</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>ПРОМЕТ</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Датотеката %1 не може да се отвори за запишување</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Обидете се да изберете друга папка</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Податоци</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Внесете име на артикл!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Може да направите извештај само за претходен месец!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Внесете податоци во задолжителните полиња.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Зачувувањето не успеа.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Прочитајте ја ФМ пред зачувување.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Датотеката %1 веќе постои.
Дали сакате да ја презапишете?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Зачувувањето на ФМ од уредот е прекинато.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Зачувувањето на податоците од ФМ од уредот не успеа.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>Печатење на податоци од EJT</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Стр.</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>Печатење на податоци од ФМ</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Непрочитано од папката со извештаи:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: документот %2 нема свој крај и не е прочитан.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: ред од документот %2 нема крај, па документот не е прочитан.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 не е број и не е прочитано.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: текстот надвор од документите не е прочитан: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: води надвор од папката со извештаи и не е прочитан.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: датотеката не може да се прочита или е поголема од %2 MB.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Информации за валутниот параметар</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Тековен валутен параметар</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Валутен параметар 0 - работи само со BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Валутен параметар 1 - работи само со BGN
и го печати вкупниот износ во EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Валутен параметар 2 - работи само со EURO
и го печати вкупниот износ во BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Валутен параметар 2 - работи само со EURO
и го печати вкупниот износ во BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Валутен параметар 3
работи само со EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Курс на валутата</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Премин од параметар 0 на 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Премин од параметар 1 на 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Премин од параметар 1 на 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Премин од параметар 2 на 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Услов за Z извештај</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Потребен Z извештај</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Не е потребен Z извештај</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Избриши ги сите датуми</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Датум на последниот Z извештај во ФМ без продажби</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитај</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Дали сте сигурни дека сакате да го промените валутниот параметар
на тековниот уред?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Информации за фирмверот</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Поддршка на режим eShop од уредот</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Поддржува режим eShop</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Не е поддржано</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Регистрација на уредот за работа во режим eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Регистриран за работа во режим eShop</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Не е регистриран</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Тековна верзија на фирмверот</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Последна потврдена верзија на фирмверот</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитај</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Датотеката %1 не може да се отвори за запишување</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Обидете се да изберете друга папка</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Датотеката е поголема од фискалната меморија.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Зачувувањето на податоците од ФМ од уредот не успеа.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Внесете податоци во задолжителните полиња.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Може да направите извештај само за претходен месец!</translation>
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
        <translation>Податоци</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Краток формат на периодичниот извештај</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Целосен формат на периодичниот извештај</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по број на дневен извештај</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по датум на дневен извештај</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месец на дневен извештај</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Земи извештај од ФМ</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Исчисти прозорец</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Зачувај извештај(и) во txt датотека на дискот</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печати извештај на печатачот на компјутерот</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Ве молиме, почекајте...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Анализирање...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>ФМ е успешно прочитана.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Читањето на ФМ од уредот е прекинато.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Читањето на ФМ од уредот не успеа.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Прочитајте ја ФМ пред зачувување.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Датотеката %1 веќе постои.
Дали сакате да ја презапишете?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>ФМ е успешно зачувана.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Зачувувањето на ФМ од уредот е прекинато.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Изворната датотека не може да се анализира: %1 - грешка %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>За да го извршите ова дејство, уредот мора да биде поврзан со компјутерот.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Не може да се отвори</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Анализата на датотеката е прекината.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>Податоците од ФМ се успешно анализирани.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>Извештај од ФМ</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По број</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По датум    </translation>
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
        <translation>Од</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Едноставен</translation>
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
        <translation>Надворешна SD картичка</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Краток формат на извештајот.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Збирен извештај</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Детален формат на извештајот.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Детален извештај</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Печати податоци за плаќања</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Локација на излезната датотека:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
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
        <translation>Прочитај</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Прочитај ФМ</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Формирање извештај</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Брзо читање (запри на празен блок)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Прочитај ја целата ФМ</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Краток формат на периодичниот извештај</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Целосен формат</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Целосен формат на периодичниот извештај</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По број</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по број на дневен извештај</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Од</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По датум    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по датум на дневен извештај</translation>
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
        <translation>по месец на дневен извештај</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Изберете кој било датум од саканиот месец</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Локација на излезната датотека:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитај</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Земи извештај од ФМ</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Анализирај од датотека</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Исчисти</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Исчисти прозорец</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Зачувај извештај(и) во txt датотека на дискот</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печати</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печати извештај на печатачот на компјутерот</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Колони по страница</translation>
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
        <translation>со табела</translation>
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
        <translation>е успешно прочитано.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Читањето на ФМ од уредот е прекинато.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Креирањето XML не успеа.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Читањето на ФМ од уредот не успеа.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Ве молиме, почекајте...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Датотеката %1 не може да се отвори за запишување</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Моментално избрано: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Обидете се да изберете друга папка</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Погрешна лозинка.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Опцијата </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>работи само ако критериумот</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>е избран</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Извештајот е запишан на SD картичката на уредот.</translation>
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
        <translation>Прочитај</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Програмирај</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Излез</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Бр.</translation>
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
        <translation>Прод. кол.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Прод. износ</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Пер. кол.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Пер. износ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Програмирањето на горивата запре на ред %1 од %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Читањето на горивата запре на гориво %1 од %2:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Геолокација</translation>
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
        <translation>Географска должина</translation>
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
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: внесете степени со најмногу четири децимали, на пример %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Ве молиме, прво прочитајте</translation>
    </message>
    <message>
        <source>button</source>
        <translation>копче</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS поставки</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Протокол за динамичка конфигурација на хостови</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP на уредот</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Маска на уредот</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Портал на уредот</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC адреса (само за читање)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>Име на GPRS точката за пристап</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Телефонски број на банката</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>GPRS корисничко име</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>GPRS лозинка</translation>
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
        <translation>WiFi лозинка</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP на серверот</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порта на серверот</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID на уредот</translation>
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
        <translation>Само за читање</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип на интерфејс</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Обем на податоци до даночниот сервер</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Прва неиспратена сметка бр.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Внесете податоци во задолжителните полиња.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Проверете дали е поставен сервисниот џампер и дали уредот е во &apos;Сервисен&apos; режим.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Ве молиме, прво прочитајте</translation>
    </message>
    <message>
        <source>button</source>
        <translation>копче</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: вредноста е предолга за една команда (најмногу %2 бајти)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Земи GSM податоци</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Меѓународен идентификатор на мобилен претплатник</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Меѓународен идентификатор на мобилен претплатник</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Меѓународен идентификатор на мобилна опрема</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Идентификатор на картичка со интегрирано коло</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>GSM сигнал</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>ID на GSM операторот</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Притиснете &apos;ST&apos; на тастатурата на уредот по притискање на копчето</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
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
        <translation>Вчитај слика</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Отвори слика</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Програмирај ја сликата</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Претвори во црно-бело</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Преврти ги точките</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Извоз во формат BIN (384 x 144 за KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Не може да се прочита:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ширина на графичкото лого</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Висина на графичкото лого</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Извозот во %1 не успеа: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>Извозот во %1 е успешен.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Извозот е успешен.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Вчитај слика за дисплеј STM32L031</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Отвори слика</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Програмирај ја сликата</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Претвори во црно-бело</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Прикажи на дисплејот</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Го менува и соодветниот системски параметар.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Стандардна</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Преврти ги точките</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Погрешна контролна сума</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Сликата не може да се преобразува пред испраќање до касата.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Порамни лево</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Центрирај</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Порамни десно</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Нема вчитана датотека.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Отвори слика</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Сликата не може да се вчита.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Сликата не е црно-бела.
Притиснете OK за да се претвори.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Нема вчитана слика.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Сликата не е црно-бела
Ве молиме прво претворете ја.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Ширина: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Висина: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Број на бои: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Бајти по ред</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Документот е променет.
Дали сакате да го зачувате?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Дали сакате да излезете од програмата?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Изградено на : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>За да го извршите ова дејство, уредот мора да биде поврзан со компјутерот.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуални датотеки (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Сите датотеки (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Изберете датотека</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Име на фирмата</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Дополнително за фирмата</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Зграда</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Населено место</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>Поштенски број</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Пошта</translation>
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
        <translation>Англиски</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Бугарски</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Романски</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Ерменски</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузиски</translation>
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
        <translation>Шпански</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Германски</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не се користи</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Слободна вредност</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивен</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прекинато од корисникот</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Грешка во комуникацијата</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>ПО ИЗБОР</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: редовите %2 и %3 имаат ист клуч &quot;%4&quot;; задржан е само редот %3.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Документот е направен за друг модел (%1, земја %2). Поставките на поврзаниот уред се задржани.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Алтернатива</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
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
        <translation>Прод. кол.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Прод. износ</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Пер. кол.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Пер. износ</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Повр. кол.</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Повр. износ</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Единечна тр.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Поврат продажба</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Сметки купување</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Поврат купување</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Сметки продажба</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Плаќање</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Мерка</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Тип цена</translation>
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
        <translation>Набавна цена</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/П</translation>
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
        <translation>Бр. пак.</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Оддел</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Кат.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Акциза</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Доп. даночна врска</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Флаг</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Залиха</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>ХС код</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Слика</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Вкупно</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Нова лозинка</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>ДДВ број</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Фискални сметки</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажби</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Попусти</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Доплати</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Сторна</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Авансно плаќање</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Поврат по рекламација</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Поврат по грешка</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Поврат друго</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Курс кон BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Број на таг за НАП</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Заокружување</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>БУЛСТАТ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДВ број</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Примач</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Купувач</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Адреса - ред 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Адреса - ред 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Адреса - ред 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>Резервен ЕДБ</translation>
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
        <translation>ЕДБ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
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
        <translation>Име на клиент</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Тип ID на клиент (ДДВ бр. кај стари уреди)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Мобилен на клиент (адреса кај стари уреди)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Децимална точка</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Буквена кратенка на валутата</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Печати во сметка</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Продажен курс</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Куповен курс</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Продажен процент</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Куповен процент</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станица</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Број на рута</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Од станица</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>До станица</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Рута</translation>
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
        <translation>Зачувај документ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зачувај како</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Излез</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Прочитај сè</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Програмирај сè</translation>
    </message>
    <message>
        <source>About</source>
        <translation>За програмата</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Програмирај избрани</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Прочитај избрани</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Прочитај табела</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Програмирај табела</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Нов ред</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Избриши избрани</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Дневен извештај</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Периодичен извештај</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Периодичен извештај</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Тест команда</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Извештај по артикли</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Извештај по оператори</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Извештај од ФМ</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Печати дијагностички информации</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Датум и време</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Земи датум и време</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Извештај по оддели</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Извештај по оддели</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Вчитај лого</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Вчитај лого во уредот</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Слободни редови во ЕЖ</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Земи слободни редови во ЕЖ</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Увези артикли</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Извези артикли</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитај ЕЖ од SD картичка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помош</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Извештај по сметки (по купувач)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Поставки за земја</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Промени SD картичка</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Горива</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Прочитај ФМ</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Печатач: промена на дисплеј</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>GPRS поставки</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>KTest команди</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Сервисно пополнување записи</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Годишен сервис</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Испрати рачен пренос</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Информации за тековниот ден</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Печати тековни даночни стапки</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Увези клиенти</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Извези клиенти</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Земи GSM податоци</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Датум на сервис</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Провери параметри на уредот/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Вчитај слика за дисплеј STM32L031</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Поставки за Bluetooth уреди</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Информации за фирмверот</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL на серверот на телеком-операторот</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Демо продажби НАП</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Рестартирај ја програмата со администраторски права</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Увези GPRS параметри</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Извези GPRS параметри</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Прикажи папка со лог-датотеки</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Информации за QR баркод на клиентот</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Информации за валутниот параметар</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Поставки за NCT сервер / прокси</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Геолокација</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Системски параметри</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Оддели</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>Артикли</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Оператори</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Редови за лого</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Даночни групи</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Плаќања</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Пакувања</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенти</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Редови за коментар</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Мерни единици</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Дополнителни даноци</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Валути</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Рути</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Станици</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Цени по рути</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Информации за паркинг</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Комуникациски параметри</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Главен прозорец</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>Од број</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>До број</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Прочитај опсег</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Програмирај опсег</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Точно совпаѓање</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Содржи</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Барај</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Проверка на баркодовите за дупликати.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Провери баркодови</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Можеби е потребно да се постави сервисен џампер</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Ресетирај лозинки</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитај</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програмирај</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Прочитај ги сите 10000 станици</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Извештаи</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Лента со алатки</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Друго</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Нов
документ</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Креирај нов документ</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Отвори
документ</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Отвори постоечки документ</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Зачувај
документ</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Зачувај документ</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Зачувај под друго име</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Излез од програмата</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Увези комуникациски параметри</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Извези комуникациски параметри</translation>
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
        <translation>Прочитај
табела</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Програмирај
табела</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Прочитај
сè</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Програмирај
сè</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Избриши
избрани</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Статус на уредот</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Статус на
уредот</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS поставки</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Промени SD картичка</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Провизии</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>ЕДБ/ЕМБГ</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Прочитај станици во опсег</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Избриши избрани артикли</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Промени слика на избраниот артикл</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Избриши податоци на избраните купувачи</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Промени цена на избраните артикли</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Избриши избрана валута</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Реиницијализирај валути</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Избриши податоци на избраната рута</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Избриши податоци на сите рути</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Избриши податоци на избраната станица</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Избриши податоци на сите станици</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Каталогот на производи не е достапен</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Прочитај од серверот</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Проверете дали е поставен сервисниот џампер и дали уредот е во &apos;Сервисен&apos; режим.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>секунди поминаа</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Датотеки од тип</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Барање познати уреди..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>За да го извршите ова дејство, на компјутерот мора да биде поврзан печатач.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Провизија</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Даночна група</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>ФИСКАЛНО</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>Врска со артикл</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>Настанаа грешки при читањето:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>Настанаа грешки при програмирањето:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Дали сакате да ги програмирате сите податоци во уредот?
(Претходните податоци ќе бидат заменети со податоците од тековните табели)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Програмирањето на еден ред не е дозволено.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Дупликат баркод</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>Пронајдени се %1 дупликат баркодови меѓу %2.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Дупликатите се означени во табелата.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Не се пронајдени дупликат баркодови меѓу %1 артикли во табелата.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Дали сакате повторно да ги иницијализирате сите податоци за валути?
(Претходно запишаните податоци ќе бидат заменети со стандардните)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Валутите се успешно реиницијализирани.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Неуспех при </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Дали сакате да го затворите тековниот документ?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Подножје</translation>
    </message>
    <message>
        <source>done</source>
        <translation>извршено</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>делумно извршено</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>неизвршено</translation>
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
        <translation>%1: неговите податоци се предолги за една команда (најмногу %2 бајти)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; записот останува под стариот број %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; повторното програмирање под стариот број %1 не успеа:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Имајте предвид дека внесениот текст за &apos;Подножје&apos;</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>ќе биде испечатен опкружен со &apos;# &apos; &apos; #&apos;</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>На пример</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>       Добредојдовте повторно!       </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>ќе биде испечатено:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Системското складиште за тајни не е достапно: API клучот и лозинката за проксито се чуваат само за оваа сесија и не се зачувуваат.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Документот е отворен</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Зачувај база на податоци</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Отвори постоечка база на податоци</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Датотеки со бази на податоци (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML датотеки (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV датотеки (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Зачувувањето во %1 ги заменува овие табели, кои не се прочитани од неа; нивната содржина ќе се изгуби:
%2

Да се зачува сепак?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Зачувување на документот</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Документот е зачуван</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Овие табели од %1 не се прочитани; нивните картички остануваат празни:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Извезување...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Увезување...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Програмирање на системските параметри</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Оддели</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Програмирање на одделите</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>Артикли</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>Програмирање на артиклите</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Оператори</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Програмирање на операторите</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Програмирање на редовите</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Даноци</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Програмирање на даночните групи</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Плаќања</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Програмирање на плаќањата</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Пакувања</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Програмирање на пакувањата</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Податоци за купувачи</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Програмирање на податоците за купувачи</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Програмирање на валутите</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>Табелата со артикли е празна.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Табелата со клиенти е празна.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Табелата со комуникациски параметри е празна.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Датотеката %1 не може да се отвори за запишување.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>Ред %1, колона %2 (%3) го содржи знакот U+%4, кој не може да се запише во XML датотека. Ништо не е извезено.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Датотеката %1 не може да се отвори за читање.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>Датотеката %1 не е датотека со табела.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>Датотеката %1 не е исправен XML (ред %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Увозот запре на редот %1: редот е празен.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Базата на податоци не може да се отвори</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: не е табела</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: колони различни од оние што ги запишува програмата (датотека од друга верзија)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Зачувувањето е откажано; датотеката не е променета.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Изберете папка</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Пребарувањето во каталогот на производи не успеа</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Читање</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Програмирање</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Не е програмирано, за уредот да го задржи она што го содржи:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>Програмирањето на сите податоци е откажано:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>Читањето на сите податоци е откажано:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Не е програмирано - читањето не успеа</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Не е програмирано - читањето на табелата запре пред крајот</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Не е програмирано - никогаш не е прочитано од уредот</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Читање на системските параметри</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Читање на одделите</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Читање на операторите</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Читање на редовите</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Читање на даночните групи</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Читање на плаќањата</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Читање на пакувањата</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Читање на податоците за купувачи</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>Читање на артиклите</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Читање на валутите</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>Реден број на ФУ во продавницата</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Внесете 2 цифри (стандардно 01). Можни вредности: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - протокол &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - резервирано</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - протокол &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Распоред за автоматски дневен Z извештај</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Час и минути за автоматски дневен Z извештај (стандардно 0000). Со вредност 0000 и испечатени сметки, во 23:59:59 на денот на последната сметка касата ќе запише целосен дневен финансиски извештај во ЕЖ и во ФМ и ќе генерира документ за него. Со вредност 1705 и испечатени сметки, во 17:05 на денот на последната сметка касата ќе запише целосен дневен финансиски извештај во ЕЖ и во ФМ и ќе генерира документ за него.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Не се користи.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Програмирање..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Читање..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>Ред %1, колона %2 (%3) го содржи знакот U+%4, кој не може да се запише во CSV датотека. Ништо не е извезено.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>прекинато од грешка во врската:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>ништо не е прочитано од уредот</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Број на уредот</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Вид документ</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Број на документ</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Датум/време на документот</translation>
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
        <translation>Износ</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Вкупен износ</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Фактура бр.</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>ЕИК на примачот</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Број на вратената сметка</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Број на вратената фактура</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Причина за поврат</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Обид за извоз на празни податоци.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>Датотеката %1 не може да се запише.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>Зачувај EJT датотека</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN датотеки (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Датотеки со слики (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Зачувај BIN датотека</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Да се рестартира ли програмата сега за работа со %1?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Програмата продолжува со %1; нејзиното следно стартување нуди %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n грешка</numerusform>
            <numerusform>%n грешки</numerusform>
            <numerusform>%n грешки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n ред чие читање не успеа</numerusform>
            <numerusform>%n реда чие читање не успеа</numerusform>
            <numerusform>%n редови чие читање не успеа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n ред од читање што запре пред крајот на табелата</numerusform>
            <numerusform>%n реда од читање што запре пред крајот на табелата</numerusform>
            <numerusform>%n редови од читање што запре пред крајот на табелата</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n ред што никогаш не е прочитан од уредот</numerusform>
            <numerusform>%n реда што никогаш не се прочитани од уредот</numerusform>
            <numerusform>%n редови што никогаш не се прочитани од уредот</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n ред без лозинката на операторот</numerusform>
            <numerusform>%n реда без лозинката на операторот</numerusform>
            <numerusform>%n редови без лозинката на операторот</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>Преглед на копии на ЕЖ</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Програмата продолжува со %1; нејзиното следно стартување ја отвора %2 без прашање.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>Заглавниот ред на %1 ја нема колоната „%2“ на место %3: колона недостасува или не е на своето место. Ништо не е увезено.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Извештај по оператори</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид извештај</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X извештај</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Читај во датотека</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Краток формат на извештајот.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краток формат</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Целосен формат на извештајот.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Целосен формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Локација на излезната датотека:</translation>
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
        <translation>Анализа на статус</translation>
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
        <translation>Внесете лозинка</translation>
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
        <translation>Периодичен извештај по оддели</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Вид извештај</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X извештај</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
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
        <translation>Печати дијагностички информации</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печати</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Печатач: промена на дисплеј</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Вид на дисплеј</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Дисплеј 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - без џампер !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - позиција 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - без џампер !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Дисплеј 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - позиција 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - позиција 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - нема</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Дисплеј STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>За да не го оштетите печатачот или дисплејот,&lt;br&gt;пред да го програмирате печатачот за новиот дисплеј, исклучете го сегашниот дисплеј !!!</translation>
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
        <translation>Системски параметар</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Системските параметри не можат да се променат: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>Должината %1 на податоците на системскиот параметар %2 не одговара на зададената должина %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>за</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Напојна плочка JP102 - позиција 1-2 (од страната на USB)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Напојна плочка JP102 - позиција 2-3 (од страната на DC приклучокот)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Промената на дисплејот заврши успешно.

Ве молиме проверете ги повторно џамперите,
рестартирајте го печатачот
и приклучете го новиот дисплеј.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Големина на дисплејот %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Знаци на дисплејот од %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Читање на системски параметар %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Запишување на системски параметар %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Системските параметри се запишани.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Не се запишани сите системски параметри.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Промената на дисплејот не е завршена:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Изберете датотека</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Барај во:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Име на датотека:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Датотеки од тип:</translation>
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
        <translation>Создај нова папка</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Преглед во листа</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Детален преглед</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зачувај</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Избери</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зачувај како</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Најди папка</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Датотеки</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Сите датотеки (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Сите датотеки (*)</translation>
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
        <translation>&amp;Преименувај</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Избриши</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Прикажи &amp;скриени датотеки</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Скорешни места</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Оди назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Оди напред</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Оди во горната папка</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Создај нова папка</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Премини на преглед во листа</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Премини на детален преглед</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Странична лента</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Листа на места и обележувачи</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 веќе постои.
Дали сакате да ја замените?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Дали сигурно сакате да го избришете „%1“?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Датотеката не е пронајдена.
Проверете дали името на датотеката е точно.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папката не е пронајдена.
Проверете дали името на папката е точно.</translation>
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
        <translation>Големина</translation>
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
        <translation>Датум на измена</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компјутер</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мојот компјутер</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Врати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повтори</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Исе&amp;чи</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Залепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери сè</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Сите датотеки (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN датотеки (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстуални датотеки (*.txt)</translation>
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
        <translation>Откажи</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Датотеки од тип</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Прикажи детали...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скриј детали...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>поврат</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;ГОТОВИНА&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;ЧЕК&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;купон&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;надворешни купони&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;амбалажа&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;внатрешна услуга&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;оштетување&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;со кредитни / дебитни картички&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;со банкарски трансфери&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;НЗОК&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;резерва 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Зона 0 - плаќања само во BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> ВО BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Зона 1 - плаќања само во BGN, вкупните износи се печатат и во евра</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Зона 2 - плаќања само во евра, вкупните износи се печатат и во BGN (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> ВО ЕВРА</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Зона 2 - плаќања само во евра, вкупните износи се печатат и во BGN (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Зона 3 - плаќања само во евра</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Датумот е пред датумот на претходниот документ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Вкупен промет</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Промет</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>македонски производи</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Вкупен промет на поврат</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Поврат</translation>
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
        <translation>Вкупен промет минерални масла</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Вкупна количина минерални масла</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Фискална сметка</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Обработка на прочитаните податоци...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X извештај</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z извештај</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Извештај</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Службена сметка</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Извештај од ФМ</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS грешка</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Внесен или изнесен износ</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Копија од сметка</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Податоци до НАП</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Продажба</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Поврат - рекламација</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Поврат - грешка на операторот</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Поврат - друга причина</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зачувај ги сите</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да за &amp;сите</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;е за сите</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Обиди се повторно</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорирај</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отфрли</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помош</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетирај</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Врати стандардни</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Врати</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повтори</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Исе&amp;чи</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Залепи</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избери сè</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Неважечки податоци за Data Matrix код. Должина: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Неважечки податоци за QR код. Должина: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неважечки влезни податоци</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Читањето на ЕЖ од уредот е запрено.</translation>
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
        <translation>Во уредот нема податоци за сметката</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Сметката не може да се зачува како слика</translation>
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
        <translation>Локација на излезната датотека:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печати на уредот</translation>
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
        <translation>Продај</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Пита со јаболка</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Леб</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Торта</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Бонбона</translation>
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
        <translation>Насмевка</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Чај</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Играчка</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Фискалната сметка сè уште е отворена во уредот.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Поддржува режим eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Регистриран за работа во режим eShop</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Фискалната сметка не е отворена</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Цената на артиклот не е пронајдена</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Фискалната сметка не е затворена</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неважечки влезни податоци</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Читањето на ЕЖ од уредот е запрено.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>одговор</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Командата не може да се прочита</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Користете вредности од %1 до 254 или од 0x%2 до 0xFE</translation>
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
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Увези</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Нов ред</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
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
        <translation>Вчитај примерок со команди за нов ред</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помош</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Запри при прва грешка</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Доцнење меѓу командите</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Доцнење меѓу последователните команди од табелата (0 до 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Повтори сè / доцнење на повторувањето</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Повтори ги сите команди од табелата</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Доцнење пред повторување на сите команди од табелата (0 до 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Податоци</translation>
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
        <translation>Датотеката KTest е отворена</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Дали сакате да го затворите тековниот документ?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>Датотеката KTest не може да се прочита</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>Датотеката KTest не може да се запише</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>Датотеката KTest е зачувана</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Дополнителни команди</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - повтори ги командите до END LOOP онолку пати колку што пишува во Data</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - крајот на повторуваните команди</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - чекај онолку милисекунди колку што пишува во Data</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - запри</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Посебни знаци во Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - кој било бајт од 0x01 до 0xFF со две хексадецимални цифри, на пр. \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Портата на уредот не може да се отвори.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>Содржината на датотеката KTest е променета.
Дали сакате да ги зачувате промените пред излез?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Отворањето е запрено; прочитани редови: %1. Остатокот од датотеката не е во табелата</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Промени SD картичка</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Замена поради оштетување на стариот ЕЖ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Промена</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Поставки за NCT сервер / прокси</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>При зачувување на артикли, читај ги нивните имиња од NCT серверот</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Користење услуги на NCT серверот</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адреса на серверот</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Користи API клуч</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API клуч</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Користи прокси</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>IP на прокси серверот</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>На пример: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порта на проксито</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>На пример: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Прокси со автентикација</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Корисничко име за прокси</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Лозинка за прокси</translation>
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
        <translation>Број на уредот</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Број на ФМ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ДДВ број</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Верзија на фирмверот</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Модификација на фирмверот</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Контролна сума на фирмверот</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Должина на ред на печатачот</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Должина на ред за коментар</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Должина на имињата</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Должина на имињата на плаќања</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Број на оддели</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Број на артикли</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Број на оператори</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Број на даноци</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>Првиот данок може да се уредува</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Прв данок што не се уредува</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Број на плаќања</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Број на горива</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ширина на графичкото лого</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Висина на графичкото лого</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Не прави ништо</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Излези</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Поставки на уредот</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Име на уредот</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Земја</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Пресметај контролна сума</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Комуникациски поставки</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Комуникациска порта</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Bluetooth комуникациска порта</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Брзина</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Поврзан</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Модел OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Други поставки</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Јазик на програмата</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Рестарт со админ. права</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Прочитај од уредот</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Фискализиран</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Нефискализиран</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Рег. број</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>PIN на добавувачот</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Изберете &apos;Комуникациска порта&apos; и &apos;Брзина&apos;, потоа притиснете го копчето &apos;Прочитај од уредот&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Изберете модел (име на уредот).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Изберете COM порта.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Поврзување со</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Избраната COM порта (%1) не е активна или не може да се отвори.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Поврзан со</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Не одговара</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Уредот не ги прифаќа податоците испратени од компјутерот (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Непрепознаен модел за %1 %2</translation>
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
        <translation>Претходната фискална сметка не е затворена.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Поништи</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Претходната нефискална сметка не е затворена.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Затвори сметка</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Грешка при читање од уредот.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Земјата на уредот се разликува од
земјата зададена во програмата.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Избрана во програмата: %1
Пријавена од уредот: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Информации за QR баркод на клиентот</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Печати QR код за клиентот (системски параметар 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Коментарен ред на почетокот</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Полиња</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Отстрани</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Коментарен ред на крајот</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Земи</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Број на уредот</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Број на документ</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Датум и време на документот</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажби</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Вкупен износ</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Вкупен попуст</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Вкупна доплата</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Број на оддел</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>Број на артикл (PLU)</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Текст/име на продажбата</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количина</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Износ (количина x цена)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Даночна група</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Ве молиме изберете ред за копчето</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Веќе постои поле</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>во шаблонот</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Полето</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>мора секогаш да биде на почетокот на шаблонот</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>мора секогаш да биде на крајот на шаблонот</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Уредот не ја поддржува таа команда.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Ве молиме, прво прочитајте</translation>
    </message>
    <message>
        <source>button</source>
        <translation>копче</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: вредноста е предолга за една команда (најмногу %2 бајти)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>ГОТОВИНА</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ЧЕК</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>купон</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>надворешни купони</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>амбалажа</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>внатрешна услуга</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>оштетување</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>со кредитни / дебитни картички</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>со банкарски трансфери</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>НЗОК</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>резерва 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>стандардна</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>фиксна</translation>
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
        <translation>Не се користи</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Слободна вредност</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Обид</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Дали сакате да чекате подолго?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Операцијата не успеа</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Неуспешно запишување податоци во фискалната меморија</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Грешка во комуникацијата</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прекинато од корисникот</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Грешка при анализа</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Грешка при анализа (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>Недостасува &apos;P&apos; во одговорот на уредот</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Грешка при внес</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Командата не е дозволена во тековниот режим - влезете во соодветен режим (фискален печатач, сервисен, PC или друг)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Нема оддел</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Грешка SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Неуспешно програмирање на логото</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Влезно-излезна грешка на датотека</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Не одговара</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Достигнат е максималниот број испраќања</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Претходната операција сè уште се извршува</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> COM портата е отстранета</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Уредот не ги прифаќа податоците испратени од компјутерот (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Грешка при анализа (различна команда во одговорот)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Грешка при анализа (различна секвенца во одговорот)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Грешка при анализа на статусните бајти</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. Нема слободни записи во ФМ.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> Не може да се започне сесија во тековната состојба на уредот</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Празен одговор</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>Читање на името на артиклот од серверот...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Грешка при анализа - внесете станица</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Грешка при анализа - внесете име на артиклот</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Грешка при анализа - пронајдени се недозволени податоци</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Прескокнато - празно поле</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Грешка во апликацијата</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Грешка при анализа - внесете цена во цели броеви</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> За промена на податоците на операторот мора да се внесе неговата тековна/стара лозинка</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Погрешна сервисна лозинка</translation>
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
        <translation>Комуникацискиот уред не може да се отвори: %1 - грешка %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Комуникацискиот уред не може да се конфигурира: %1 - грешка %2 (%3).</translation>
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
        <translation>Програмирај избрани</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Прочитај избрани</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Програмирај табела</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Прочитај табела</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Анализа на статус</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
