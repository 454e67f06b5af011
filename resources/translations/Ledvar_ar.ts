<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hy">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Տարեկան սպասարկում</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Ազատ գրառումներ</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Վերջին տարեկան սպասարկման ամսաթիվ</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Հատուկ կարգավիճակ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Ցանկանու՞մ եք թարմացնել տարեկան սպասարկումը
ընթացիկ սարքի համար:</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>PLU հաշվետվություն</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Հաշվետվության տեսակ</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X հաշվետվություն</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Տպել բոլոր ծրագրավորված PLU կոդերը</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Տպել բոլոր ծրագրավորված չհարկվող PLU կոդերը</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Տպել բոլոր վաճառված չհարկվող PLU կոդերը</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Տպել բոլոր չվաճառված PLU կոդերը</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Հաշվետվության կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Հաշվետվության լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>BarcodeScannerSettingsDialog</name>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Bluetooth կարգավորումներով սարքեր</translation>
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
        <translation>Շտրիխ-կոդի սկաներ</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Կապի ստուգում</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ստանալ տերմինալի կարգավիճակը&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;կամ նախկինում կատարված վճարման&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;կարգավիճակն ու պարամետրերը։&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Ավարտել վերջին գործարքը</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Այս մեթոդը տերմինալում սկսում է&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;հաշվարկի և կտրոնի ընթացակարգը։&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Յուրաքանչյուր հաջողությամբ հաստատված գործարք&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;պետք է ավարտվի այս մեթոդով։&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Եթե կանչողը նոր Purchase հարցում ուղարկի&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;մինչև վերջին գործարքի ավարտը,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;տերմինալը սխալ կվերադարձնի։&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Չեղարկել վերջին գործարքը</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Այս մեթոդը տերմինալում սկսում է&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;ավտոմատ հետարկման&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;ընթացակարգ։ Մեթոդը&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;կարող է օգտագործվել վերջին հաջողությամբ հաստատված&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;և չավարտված գործարքի համար։&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Ուղարկել լոգ-ֆայլը</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Լոգ-ֆայլի ուղարկում&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;տերմինալից&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;myPOS սերվերին։&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Եթե ցանկանում եք օգտագործել մեկից ավելի վճարում &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; արձանագրությամբ, կարող եք ծրագրավորել ևս մեկը &lt;span style=&quot; font-weight:700;&quot;&gt;Վճարումներ&lt;/span&gt; ներդիրում։ &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Վճարման անվանումը պետք է սկսվի &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;-ով։&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Օրինակ՝ &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, որտեղ &apos;NAP պիտակի №&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - կրեդիտ / դեբետ քարտերով&lt;/span&gt;։&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>BIMKO կշեռք</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Quorin կշեռք</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>CAS կշեռք</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Գրել</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC հասցե (միայն կարդալու)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>Այս սարքը Bluetooth ծայրամասային սարքերի կարգավորումներ չունի։</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>կապված է վճարման հետ</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>վճարումը կփոխվի &apos;%1&apos;-ի</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Ձեր ընտրած դիրքում կծրագրավորվի մեկ %1 վճարում։</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Ձեր ընտրած դիրքում ծրագրավորվել է մեկ %1 վճարում։</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Ծրագրավորվել է %1 %2 վճարում։</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Վճարում %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>NAP պիտակի №</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>&apos;%3&apos;-ի համար ընտրեք կամ &apos;%1&apos;, կամ &apos;%2&apos;։</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Ընտրեք &apos;%1&apos;։</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Վճարում</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Ընտրեք վճարումը, որը պետք է վերագրանցվի</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Տերմինալ</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Նախ կարդացեք տվյալները</translation>
    </message>
    <message>
        <source>button</source>
        <translation>կոճակով</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>MAC հասցեն բաղկացած է միայն տասնվեցական թվանշաններից, առավելագույնը 12։</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Չի օգտագործվում</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Ազատ արժեք</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Սխալ CRC-ով գրառում</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Հարկ վճարողի հաշվառման համար</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Օրական &apos;Z&apos; հաշվետվություն</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-ի սխալ</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Հարկի դրույքաչափերի փոփոխություն</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Տասնորդական կետի փոփոխություն</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Վերնագրի փոփոխություն</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Ֆիսկալ հիշողությունն անջատված է</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Տպիչն անջատված է</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>SD քարտի սխալ</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>Ֆիսկալ հիշողության ID</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Լրացուցիչ տվյալներ</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>ՖՀ-ի օգտագործման ավարտ</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>SD քարտի CID ID-ի փոփոխություն</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>Տերմինալի տվյալների ID</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>ԾԱ-ի փոփոխություն</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Ստացվել է END հրամանը</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Արժույթի փոփոխություն</translation>
    </message>
    <message>
        <source>record</source>
        <translation>գրառում</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Այս գործողության համար սարքը պետք է միացված լինի համակարգչին։</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Չճանաչված տվյալներ</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Սխալ երկարությամբ գրառում</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Սխալ տեսակով գրառում</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Կտրոնների հաշվիչ</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Ֆիսկալ</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Վերադարձ</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Կտրոնների ընդհանուր հաշվիչ</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Զրոյացումների հաշվիչ</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Զրոյացումների ընդհանուր հաշվիչ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Ընդհանուր շրջանառություն</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Վճարումներ</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Վաճառքի ընդհանուր շրջանառության կլորացում</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Վերադարձի ընդհանուր շրջանառության կլորացում</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Հաճախորդներ</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Դիմակ</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Զեղչեր</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Հավելավճարներ</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Չեղարկում</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Կանխիկի մուտք (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Կանխիկի ելք (PO)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>հատ</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Գումար</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Գումար &apos;ԿԱՆԽԻԿ&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Չվերլուծված տվյալներ</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Ընդհանուր շրջանառություն ըստ հարկային խմբերի</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Հարկային խմբի շրջանառություն</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>ԱԱՀ խումբ</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Կտրոնի համար</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Ընթացիկ ԷՄ համար</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Հաշվիչ</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Հարկի դրույքաչափ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Ֆիքսված դիրք</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Վերնագրի տողի համար</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Տեքստ</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>Տեղի է ունեցել</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Շտկված</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD գաղտնաբառ</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Z հաշվետվությունների հաշվիչ </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Կտրոնի №</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Տարբերակ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Անվանում</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>ՀԴՄ համար</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>ՖՀ համար</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID կոդ</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>ԱԱՀ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Գրանց. համար</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>ԱԱՀ տեսակ</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Վնասված գրառում</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>EIK ըստ BULSTAT-ի</translation>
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
        <translation>սերվիսային համար</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>ՖՀ-ի գերլցում</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Սեփականատիրոջ փոփոխություն</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Գրանցումը դադարեցված է</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Դուրսգրում</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>ՖՀ-ի վնասում, որը խանգարում է այն կարդալուն</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Սխալ գրառում ՖՀ-ում</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Շահագործման հանձնման սխալ</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>Դաշտային փորձարկումների ավարտից հետո</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Գործունեության ժամանակավոր կասեցում</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>ՀԴՄ համար</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>ՖՀ համար</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Տարբերակ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>EIK</source>
        <translation>EIK</translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation>EIK-ի տեսակ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Ֆիքսված դիրք</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Վերնագրի տողի համար</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Տեքստ</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Առաջացման ամսաթիվ</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Շտկման ամսաթիվ</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Փոփոխության պատճառ</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD գաղտնաբառ</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Հեռախոսահամար</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Օրական &apos;Z&apos; հաշվետվություն</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Լրացուցիչ տվյալներ</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Հարկ վճարողի հաշվառման համար</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-ի սխալ</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Հարկի դրույքաչափերի փոփոխություն</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Տասնորդական կետի փոփոխություն</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Վերնագրի փոփոխություն</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Ֆիսկալ հիշողությունն անջատված է</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Տպիչն անջատված է</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>SD քարտի սխալ</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>Ֆիսկալ հիշողության ID</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>ՖՀ-ի օգտագործման ավարտ</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>SD քարտի CID ID-ի փոփոխություն</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>Տերմինալի տվյալների ID</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>ԾԱ-ի փոփոխություն</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Արժույթի պարամետրի փոփոխություն</translation>
    </message>
    <message>
        <source>record</source>
        <translation>գրառում</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Հաշվիչ</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Հարկային խմբի շրջանառություն</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Հարկային խմբի շրջանառության գումար</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Վնասված</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Հարկի դրույքաչափ</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Կտրոնի համար</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Ընթացիկ ԷՄ համար</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Անվավեր տվյալներ</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Հաճախորդներ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Ընդհանուր շրջանառություն</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Վերադարձ - բողոք</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Վերադարձ - օպերատորի սխալ</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Վերադարձ - այլ պատճառ</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>հատ</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>գումարով</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Վերադարձի շրջանառություն</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Զեղչեր</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Հավելավճարներ</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Չեղարկում</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Կանխիկի մուտք (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Կանխիկի ելք (PO)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Գումար</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Վճարում</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Չվերլուծված տվյալներ</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Ընդհանուր շրջանառություն ըստ հարկային խմբերի</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Վճարումներ</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ԸՆԴՀԱՆՈՒՐ ՀԱՇՎԵՏՎՈՒԹՅՈՒՆ</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Գումարները չեն փոխարկվել: փոխարժեքը 0 է</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Լրացուցիչ տվյալներ չկան հասցեում</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Ընթացիկ արժույթի պարամետրի նկարագրություն</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Արժույթի փոխարժեք</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Գումարները չեն փոխարկվել: գրառումը վնասված է</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Սարքի գրանցման կոդ</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Հարկ վճարողի հաշվառման համար</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Հաշվիչ</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Օրական &apos;Z&apos; հաշվետվություն</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-ի սխալ</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Հարկի դրույքաչափերի փոփոխություն</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Հարկի դրույքաչափ</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Տարեկան սպասարկում</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Ստացվել է END հրամանը</translation>
    </message>
    <message>
        <source>record</source>
        <translation>գրառում</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Սխալ CRC-ով գրառում</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Սխալ երկարությամբ գրառում</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Սխալ տեսակով գրառում</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Չճանաչված տվյալներ</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>ՎԱՃԱՌՔ</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>ՎԱՃԱՌՔԻ ՎԵՐԱԴԱՐՁ</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>ԳՆՈՒՄՆԵՐ</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>ԳՆՈՒՄՆԵՐԻ ՎԵՐԱԴԱՐՁ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Տարբերակ</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>ՀԴՄ համար</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Հարկ վճարողի հաշվառման համար</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Հաշվիչ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Գրանց. համար</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Հարկային մարմնի գաղտնաբառ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Ֆիքսված դիրք</translation>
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
        <translation>CMOS-ի սխալ</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Հարկի դրույքաչափերի փոփոխություն</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Հարկի դրույքաչափ</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Տասնորդական կետի փոփոխություն</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>SD քարտի CID ID-ի փոփոխություն</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD գաղտնաբառ</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Շրջանառություն</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>ԱԱՀ-ի ճշգրտում</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Օրական &apos;Z&apos; հաշվետվություն</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Քանակ</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Մուտքագրված գումար</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Տրված գումար</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Չզրոյացվող գումար</translation>
    </message>
    <message>
        <source>record</source>
        <translation>գրառում</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>գրառում</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Սեր. №</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Հաշվիչ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Ֆիքսված դիրք</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Վերնագրի տողի համար</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Տեքստ</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>SD գաղտնաբառ</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Հարկ վճարողի հաշվառման համար</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Օրական &apos;Z&apos; հաշվետվություն</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-ի սխալ</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Հարկի դրույքաչափերի փոփոխություն</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Տասնորդական կետի փոփոխություն</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Հարկ վճարողի համարի փոփոխություն</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>SD քարտի CID ID-ի փոփոխություն</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>Տերմինալի տվյալների ID</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>ՖՀ-ի օգտագործման ավարտ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>ՀԴՄ համար</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>ՖՀ համար</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID կոդ</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>ԱԱՀ</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Հարկի դրույքաչափ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Ֆիքսված դիրք</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Z հաշվետվությունների հաշվիչ</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Հարկային կտրոնների ընդհանուր հաշվիչ</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Վերադարձի կտրոնների ընդհանուր հաշվիչ</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Հարկային կտրոններ հաշվետվությունում / ընդհանուր հաշվիչ</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Վերադարձի կտրոններ հաշվետվությունում / ընդհանուր հաշվիչ</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>CMOS հաշվիչ հաշվետվությունում / ընդհանուր հաշվիչ</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Ընդհանուր շրջանառություն</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>կլորացված</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Ընդհանուր շրջանառություն կանխիկ վճարումով</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Ընդհանուր շրջանառություն այլ վճարումներով</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Վերադարձի ընդհանուր շրջանառություն</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Օրական &apos;Z&apos; հաշվետվություն</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation>RAPORT FISKALNY DOBOWY</translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation>Վաճառքի սկզբի ամսաթիվ</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Վաճառքի ավարտի ամսաթիվ</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Շրջանառություն, հարկային խումբ </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Ազատված խմբի շրջանառություն</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Հարկային խմբերի հանրագումար (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Հարկային խմբերի ընդհանուր շրջանառություն (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>CMOS հաշվիչ</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Ծրագրավորման փոփոխություններ</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>Չեղարկումների քանակ</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Չեղարկումների գումար</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Վաճառքի կտրոններ</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Արժույթի անվանում</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Հարկային խմբի հանրագումար</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Սխալ երկարությամբ գրառում</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Սխալ տեսակով գրառում</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Սխալ CRC-ով գրառում</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Չճանաչված տվյալներ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Ֆիսկալ հիշողության պատկերը հնարավոր չէ կարդալ: այն չափազանց կարճ է կամ տասնվեցական տեքստ չէ։</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Պարբերական հաշվետվություն ՖՀ-ից</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>ԿՈՒՏԱԿԱՅԻՆ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Հաշվիչ</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>ՀԴՄ համար</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Տարբերակ</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Հարկ վճարողի հաշվառման համար</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Ֆիքսված դիրք</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Փոփոխություն</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-ի սխալ</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>CMOS ԶՐՈՅԱՑՈՒՄՆԵՐԻ ՍԱՀՄԱՆԸ ԳԵՐԱԶԱՆՑՎԵԼ Է</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Հարկի դրույքաչափերի փոփոխություն</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Հարկի դրույքաչափ</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>ՖՀ-ի օգտագործման ավարտ</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>ՖՀ ԳՐԱՌՈՒՄՆԵՐԻ ԱՎԱՐՏ</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>SD քարտի CID ID-ի փոփոխություն</translation>
    </message>
    <message>
        <source>new</source>
        <translation>նոր</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>առկա</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>պահուստ</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>փակ</translation>
    </message>
    <message>
        <source>full</source>
        <translation>լիքը</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>հարկադիր փակում</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Օրական &apos;Z&apos; հաշվետվության առաջին համար</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Օրական &apos;Z&apos; հաշվետվության վերջին համար</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Օրական &apos;Z&apos; հաշվետվության առաջին ամսաթիվ</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Օրական &apos;Z&apos; հաշվետվության վերջին ամսաթիվ</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ՓԱԿ</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>ՓԱԿՄԱՆ ՊԱՏՃԱՌ</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>ԾԱ-ի փոփոխություն</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Արժույթի փոփոխություն</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Անվանում</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ԸՆԴՀԱՆՈՒՐ ՀԱՇՎԵՏՎՈՒԹՅՈՒՆ</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>ՊԱՐԲԵՐԱԿԱՆ</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>ԱՄՍԱԿԱՆ</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>ԱՄՍՎԱ ԸՆԹԱՑՔՈՒՄ</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>Ընտրված ժամանակահատվածի համար գրառումներ չեն գտնվել</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Ընտրված հաշվետվությունների համարների համար գրառումներ չեն գտնվել</translation>
    </message>
    <message>
        <source>record</source>
        <translation>գրառում</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Հիշողությունից բացակայող օրական հաշվետվություններ</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Վնասված օրական հաշվետվություն՝ ընդհանուր գումարներից դուրս</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Վնասված օրական հաշվետվություններ՝ ընդհանուր գումարներից դուրս</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Վնասված</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>գրառում</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>չճանաչված գրառման տեսակ</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Սկզբնական գրառում</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Սարքի գրանցման կոդ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Հաշվիչ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Ֆիքսված դիրք</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Վերնագրի տողի համար</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Տեքստ</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Օրական &apos;Z&apos; հաշվետվություն</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Կտրոն</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Ֆայլի տեղը</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ֆայլն արդեն գոյություն ունի։
Ցանկանո՞ւմ եք վերագրանցել այն։</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը գրելու համար</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Փորձեք ընտրել այլ թղթապանակ</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Ֆայլը հնարավոր չէ բացել. %1: Սխալ %2:</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>Կարդացվել է %3 ֆայլի %2 բայթից %1-ը:</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Կտրոնների հաշվետվություն (ըստ հաճախորդի)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Ընտրել ժամանակահատվածը</translation>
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
        <translation>Հաճախորդի ՀՎՀՀ</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Հաճախորդի անուն</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Կարդալ Ex</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Արտահանել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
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
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Կտրոնի համար</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Կտրոնի հանրագումար</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Զեղչ/Հավելավճար</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Ամսաթիվ/Ժամ</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ՀՎՀՀ</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>PLU անվանում</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>PLU քանակ</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Մուտքագրել լրացուցիչ տվյալներ</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Գործողության կոդ</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Ստուգիչ կոդ</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Սերվիսային կոդ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>CommandConsoleDialog</name>
    <message>
        <source>Test Command</source>
        <translation>Թեստային հրաման</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Հրամանի կոդ</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Հրամանի տվյալներ</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Կրկին ուղարկել վերջին հրամանը (նույն հերթական համարով)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Ցույց տալ ամբողջ կտրոնը QR կոդը 116 / 0x74 հրամանով կարդալիս</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Մաքրել</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ուղարկել</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Վերջին կտրոնի ֆայլի թղթապանակը (միայն 0x74 հրամանի համար)՝</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Ուղարկված տվյալներ hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Պատասխանի տվյալներ</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Պատասխանի տվյալներ hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Անվավեր մուտքային տվյալներ</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Օգտագործեք %1-ից 254 կամ 0x%2-ից 0xFE արժեքներ</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Ընտրել ընկերությունը և երկիրը</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Այլևս չհարցնել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>DailyRepDialog</name>
    <message>
        <source>Daily Report</source>
        <translation>Օրական հաշվետվություն</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Հաշվետվության տեսակ</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X հաշվետվություն</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ընտրանքներ</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Տպել PLU կոդերը</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Պահպանել օպերատորների տվյալները</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Հաշվետվության կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Ամփոփ տպում</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Հաշվետվության լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Մանրամասն տպում</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>DateTimeDialog</name>
    <message>
        <source>Date and Time</source>
        <translation>Ամսաթիվ և ժամ</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Պարամետրեր</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Սարքի արգելափակումից առաջ զգուշացման օրեր</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Արգելափակել սպասարկման ամսաթվից հետո</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Սերվիսային գաղտնաբառ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Գրել</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Սպասարկման ամսաթիվ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ամսաթիվ</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Անվավեր արժեք կամ սահմանված չէ</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Ընթերցումը չկարդաց բոլոր դաշտերը՝ լրացրեք դրանցից յուրաքանչյուրը՝ դրանք սահմանելու համար։</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Ընթացիկ օրվա տեղեկություններ</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Վերջին Z գրառում</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Հաջորդ փաստաթղթի №</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Հաջորդ հաշվի №</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Վերջին տարեկան սպասարկման ամսաթիվ</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Վճարման գումար</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Գումար</translation>
    </message>
</context>
<context>
    <name>DepartmentDelegate</name>
    <message>
        <source>Inactive</source>
        <translation>Ոչ ակտիվ</translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation>Բաժինների հաշվետվություն</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Հաշվետվության տեսակ</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Պարբերական Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Պարբերական X հաշվետվություն</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X հաշվետվություն</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Տպել բոլոր բաժինները</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Հաշվետվության կարճ ձևաչափ։</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Հաշվետվության լրիվ ձևաչափ։</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>This operation will lead to overflow</source>
        <translation>Այս գործողությունը կհանգեցնի գերլցման</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Սխալ հարկային կապ</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Դուք իրավունք չունեք այս կտրոնում այլ գործարքներ կատարելու</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Դուք իրավունք չունեք այս կտրոնում այլ վճարումներ կատարելու</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Զրոյական գումարով վաճառք գրանցելու փորձ</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Վճարումն սկսելուց հետո վաճառք գրանցելու փորձ</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Դուք իրավունք չունեք ընտրված գործողության համար</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Հարկային կապն անջատված է</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Հաշվի համարն անսահմանափակ է</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Սխալ ամսաթիվ/ժամ</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Մուտքագրվել է մեկից ավելի տասնորդական կետ</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Չափազանց շատ պլյուս/մինուս նշաններ</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Պլյուս/մինուս նշանի սխալ դիրք</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Սխալ նշան - օրինակ՝ շտրիխ-կոդ, որը պարունակում է ոչ միայն թվանշաններ</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Տասնորդական կետից հետո թույլատրվածից շատ նիշեր</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Մուտքագրվել է թույլատրվածից շատ նիշ</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Վաճառքի ռեժիմից դուրս գալու փորձ, երբ ֆիսկալ կտրոնը բաց է, բայց վճարում չկա</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>Այս դեպքում սխալ ստեղն եք սեղմել</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Արժեքը թույլատրելի միջակայքից դուրս է</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Հավելավճարի կամ զեղչի գործողությունն արգելված է</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>&apos;ՉԵՂԱՐԿԵԼ&apos; գործողությունն անհնար է</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Գոյություն չունեցող գործարքը չեղարկելու փորձ</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Կտրոնը բացելուց առաջ վճարում կատարելու փորձ</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>PLU-ն պաշարից ավելի քանակով վաճառելու փորձ</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>ՀԴՄ-ի և էլեկտրոնային կշեռքի միջև սխալ կապ</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Դատարկ անվանում</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Ֆիսկալ հիշողությունը լիքն է</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Ֆիսկալ հիշողությունը գրեթե լիքն է</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Սխալ շտրիխ-կոդ (սխալ ստուգիչ գումար)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Զրոյական շտրիխ-կոդով վաճառք կամ հաշվետվություն գրանցելու փորձ</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Կշռային շտրիխ-կոդով PLU ծրագրավորելու փորձ</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Չծրագրավորված շտրիխ-կոդով վաճառքի կամ հաշվետվության փորձ</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Արդեն գոյություն ունեցող շտրիխ-կոդը ծրագրավորելու փորձ</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Կշռային շտրիխ-կոդի հանրագումար</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Նույն անվանումը</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Չի գտնվել</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Սխալ SHA1 տող</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Արժույթի անվանումը ծրագրավորված չէ</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Վերնագիրը ծրագրավորված չէ</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Հարկի դրույքաչափերը ծրագրավորված չեն</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Չիպը բացակայում է</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD քարտը դատարկ չէ</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Սխալ SD քարտ</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD քարտ - ֆայլը չի գտնվել</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD քարտ - հնարավոր չէ բացել ֆայլը</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD քարտ - վերագրանցումն անհնար է</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD քարտ - գրելու սխալ</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Սխալ գաղտնաբառ</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Վկայականը մուտքագրված չէ</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Ֆիսկալ հիշողությունը բացակայում է</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Սխալ տվյալներ ՖՀ-ում !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Սխալ ՖՀ գրառումում !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! ՖՀ-ի չափի սխալ !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! ՖՀ-ի չափը փոխվել է !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Սխալ</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Անհրաժեշտ են սերվերի տվյալները</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Ստացվել է ավարտի հրամանը</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Նույն ամսաթվով օրական հաշվետվություն</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Գերլցում, նվազ.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Օրական ֆինանսական հաշվետվությունը լցված է</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Առաջին կտրոնից անցել է ավելի քան 24 ժամ՝ առանց օրական Z հաշվետվության</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Ըստ օպերատորների հաշվետվությունը լցված է</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Ըստ PLU-ների հաշվետվությունը լցված է</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Պարբերական հաշվետվության գերլցում</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Ընթացիկ ամսաթիվն ավելի ուշ է, քան սպասարկման ամսաթիվը</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>ԷՄ-ը լցված է</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Գերլցում, առավ.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Անհրաժեշտ է պարբերական Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել օրական Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել Z հաշվետվություն ըստ օպերատորների</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել Z հաշվետվություն ըստ PLU/ապրանքների</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Պահանջված գործողությունից առաջ պետք է տպել Z հաշվետվություն ըստ կատեգորիաների</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>ԷՄ-ը դատարկ չէ</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Այս դաշտի արժեքը փոխելն արգելված է</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM-ն ակտիվ չէ</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM-ը տարբեր է</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM-ը բացակայում է</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Տերմինալ: տեղը բավարար չէ</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Տերմինալ: ժամանակը սպառվեց</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Տերմինալը տարբեր է</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Տերմինալ: սխալ պատասխան</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Տերմինալ: SIM քարտը կողպված է</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Սխալ գաղտնաբառ</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Պահանջված գործողությունից առաջ պետք է կատարել ձեռքով փոխանցում։</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Տերմինալ: SIM քարտը տարբեր է</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Տերմինալ: կապ սերվերի հետ</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Տերմինալ: սերվերը չի թույլատրում</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Տերմինալ: սերվերի սխալ տվյալներ</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP ֆայլն առկա է</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Անհրաժեշտ է Vantor</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Տերմինալը դատարկ չէ</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Տերմինալ: օպերատորի ID-ի կապ</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Գործողությունն արգելված է</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Արժեքը մուտքագրված չէ</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Սխալ FTP կարգավորումներ</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>DRAVK-ը մոտ է սահմանին</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Սխալ SD քարտ</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD քարտը փոխվել է</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>SD քարտը բացակայում է</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD քարտը լիքն է</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD քարտը դատարկ է</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Թուղթ չկա</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Տարեկան սպասարկում</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>SIM քարտ չկա</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Ուղարկել տվյալները սերվեր</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Ստանալ սարքի կարգավիճակը</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Վերծանել կարգավիճակը տեքստից</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Կարգավիճակի բայթերի տեքստի անվավեր ձևաչափ։</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Պետք է լինի այս տեսակի՝</translation>
    </message>
    <message>
        <source>or</source>
        <translation>կամ</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Կարգավիճակի բայթ 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Կարգավիճակի բայթ 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Կարգավիճակի բայթ 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Կարգավիճակի բայթ 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Կարգավիճակի բայթ 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Կարգավիճակի բայթ 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Շարահյուսական սխալ</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Անվավեր հրաման</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Ամսաթիվը և ժամը սահմանված չեն</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Առանց արտաքին ցուցասարքի</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Տպիչի սխալ</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Ընդհանուր սխալ 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Չի օգտագործվում</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Գումարների գերլցում</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Արգելված հրաման</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Հիշողությունը զրոյացված է</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Պահուստային</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Կտրիչի սխալ</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Սխալ գաղտնաբառ</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Թուղթը վերջացել է</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Թուղթը վերջանում է</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Թուղթը վերջացել է (մատյան)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Ֆիսկալ կտրոնը բաց է</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Թուղթը վերջանում է (մատյան)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Ոչ ֆիսկալ կտրոնը բաց է</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Տպումը միացված է</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>ՖՀ-ում գրելու սխալ</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Կապի սխալ</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Սխալ գրառում ՖՀ-ում</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ՖՀ-ն գրեթե լիքն է</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ՖՀ-ն լիքն է</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Ընդհանուր սխալ 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>ՖՀ-ի գերլցում</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Սարքը ֆիսկալացված է</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Հարկի դրույքաչափերը սահմանված են</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Սերիական համարները սահմանված են</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Տվյալների փոխանցման սեանսը բացված է</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Սխալի կոդ կամ գերլցում</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Ստանալ կարգավիճակը</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Արգելափակված 24H</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Ոչ զրոյական</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Օրական հաշվետվություն</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Օպերատորների հաշվետվություն</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Լեզու (Անջ.-ռուսերեն/Միաց.-ղազախերեն)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>ԷՄ-ը փոխվել է</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Ժամանակավոր հանում հաշվառումից</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>SYN-ների քանակ</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>Հեռահաղորդակցության սերվերի URL</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Գրել</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Նախ կարդացեք տվյալները</translation>
    </message>
    <message>
        <source>button</source>
        <translation>կոճակով</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: արժեքը չափազանց երկար է մեկ հրամանի համար (առավելագույնը %2 բայթ)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Լրացնել սերվիսային գրառումները</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Սերվիսային ռեժիմ</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Մնացող ազատ գրառումներ</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Ազատ գրառումներ</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>CMOS սխալների գրառումներ</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>ԷՄ տողեր</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Հատուկ կարգավիճակ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Լրացնել գրառումները</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Մուտքագրեք տվյալները պարտադիր դաշտերում։</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Ցանկանու՞մ եք լրացնել
ընթացիկ սարքի ԷՄ-ն</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> և ՖՀ-ն</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>ԷՄ ազատ տողեր</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Ազատ տողեր</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Կարդալ ԷՄ-ն SD քարտից</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Ըստ համարի</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>Ըստ վերադարձի համարի</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>Ըստ ոչ ֆիսկալ կտրոնի համարի</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>Ըստ հաշվետվության</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Ըստ ամսաթվի    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Սկսած</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Մինչև</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Կտրոնների տեսակը</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Բոլորը</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Ֆիսկալ կտրոններ</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Վերադարձ</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Տվյալները, ինչպես տպված են կտրոնի վրա:</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Ընդլայնված ձևաչափ</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Արտահանման համար կառուցվածքավորված տվյալներ:</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Արտահանել ԷՄ ֆայլը փաստաթղթի      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Փաստաթղթի տեսակը</translation>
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
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Ելքային ֆայլի անունը.</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>ԷՄ-ի կարդալը սարքից դադարեցվել է:</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>ԷՄ-ի կարդալը սարքից ձախողվել է:</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>Ըստ ֆիսկալ համարի</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Ցանկանու՞մ եք պահպանել մինչև կանգառը կարդացված տվյալները</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Սպասեք...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Անվավեր մուտքային տվյալներ</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Մինչև կանգառը կարդացված տվյալները պահպանված են։</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>ԷՄ-ն հաջողությամբ կարդացվեց։</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Կտրոններ չեն գտնվել՝</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը գրելու համար։</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Խնդրում ենք ընտրել հետևյալներից մեկը</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը գրելու համար</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Ընտրված է: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Փորձեք ընտրել այլ թղթապանակ</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ֆայլն արդեն գոյություն ունի։
Ցանկանո՞ւմ եք վերագրանցել այն։</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>ԷՄ-ն ստացվեց առանց ավարտի տողի և կարող է թերի լինել։</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Կարդալ ԷՄ-ն SD քարտից</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>Ըստ փաստաթղթի համարի</translation>
    </message>
    <message>
        <source>from</source>
        <translation>սկսած</translation>
    </message>
    <message>
        <source>to</source>
        <translation>մինչև</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>Ըստ Z հաշվետվության համարի</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>Ըստ փաստաթղթի ամսաթվի</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Կտրոնների տեսակը</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Ֆիսկալ կտրոններ</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Վաճառք</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Վերադարձ</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Z հաշվետվություններ</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Բոլոր ֆիսկալ կտրոնները</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Սերվիսային կտրոններ</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Կանխիկի մուտք / ելք</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>X հաշվետվություններ</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Սերվիսային գործողություններ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Բոլորը</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Ընթերցման տեսակ</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Տվյալները, ինչպես տպված են կտրոնի վրա:</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Ընդլայնված ձևաչափ</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Արտահանման համար կառուցվածքավորված տվյալներ:</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Արտահանել տվյալները csv ֆայլ</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Ելքային ֆայլի տեղը</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Կարդալ ԷՄ-ն SD քարտից</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Ըստ համարի</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Ըստ ամսաթվի    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Սկսած</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Մինչև</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Կտրոնների տեսակը</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Բոլորը</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Ֆիսկալ կտրոններ</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>ՖՀ հաշվետվություն</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Ոչ ֆիսկալ</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Վերադարձ</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Տվյալները, ինչպես տպված են կտրոնի վրա:</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Ընդլայնված ձևաչափ</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Արտահանման համար կառուցվածքավորված տվյալներ:</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>EJT-ի ընթերցում SD քարտից</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>SD քարտի համար</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Թարմացնել</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Հաշվետվություններ</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>Համարից՝</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>Մինչև համարը՝</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>Ամսաթվից՝</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Մինչև ամսաթիվը՝</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Ընդամենը հաշվետվություններ՝</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Պատմություն</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>Ըստ ապրանքների</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>Ըստ հաշվետվության համարի</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>Ըստ ժամանակահատվածի</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>Ըստ ապրանքի անվանման</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Ճշգրիտ անվանում</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Պարունակում է անվանումը</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Ակցիզային ապրանքներ</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>Ըստ ԱԱՀ դրույքաչափի</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>Ըստ ապրանքի անվանման և ԱԱՀ դրույքաչափի</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Միայն հաշվետվություններ</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Ֆիսկալ կտրոններ</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Չեղարկված կտրոններ</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Ոչ ֆիսկալ փաստաթղթեր</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Որոնել</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>Ըստ հաշվետվությունների</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Տվյալները՝ ինչպես տպված են կտրոնի վրա։</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Տվյալները՝ կառուցված արտահանման համար։</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>ըստ օրական հաշվետվության համարի</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Ըստ համարի</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>ըստ օրական հաշվետվության ամսաթվի</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Ըստ ամսաթվի    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>ըստ օրական հաշվետվության ամսվա</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Ըստ ամսվա</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Ընտրեք ցանկալի ամսվա ցանկացած ամսաթիվ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Կարգավորումներ</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Հաշվետվությունների թղթապանակ</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Ընտրել</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Սյունակներ մեկ էջում</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>աղյուսակով</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Պահպանել հաշվետվություն(ներ)ը txt ֆայլում սկավառակի վրա</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Տպել հաշվետվությունը համակարգչի տպիչով</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Տպել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Պարբերական հաշվետվություն EJT-ից</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>CMOS ԶՐՈՅԱՑՈՒՄՆԵՐԻ ՍԱՀՄԱՆԸ ԳԵՐԱԶԱՆՑՎԵԼ Է</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Արժույթի փոփոխություն</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Արժույթի անվանում</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>ԴԻՐՔ</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>ՔԱՆԱԿ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>ԳՈՒՄԱՐ</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>ՔԱՐՏԻ ՀԱՄԱՐ</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>ECR ID ՀԱՄԱՐ</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>ՀԱՇՎԵՏՎՈՒԹՅՈՒՆԻՑ</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>ՄԻՆՉԵՎ ՀԱՇՎԵՏՎՈՒԹՅՈՒՆԸ</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>ԱՄՍԱԹՎԻՑ</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>ՄԻՆՉԵՎ ԱՄՍԱԹԻՎԸ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ԿԱՐԳԱՎԻՃԱԿ</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>ՇՐՋԱՆԱՌՈՒԹՅՈՒՆ</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը գրելու համար</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Փորձեք ընտրել այլ թղթապանակ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Գրառում</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Տվյալներ</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Մուտքագրեք ապրանքի անվանումը։</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Հաշվետվություն կարող եք կազմել միայն նախորդ ամսվա համար։</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Մուտքագրեք տվյալները պարտադիր դաշտերում։</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Պահպանումը ձախողվեց։</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Պահպանելուց առաջ կարդացեք ՖՀ-ն։</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ֆայլն արդեն գոյություն ունի։
Ցանկանո՞ւմ եք վերագրանցել այն։</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Սարքից ՖՀ-ի պահպանումը դադարեցվեց։</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Չհաջողվեց պահպանել սարքի ՖՀ տվյալները։</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>EJT տվյալների տպում</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Էջ</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>ՖՀ տվյալների տպում</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Հաշվետվությունների թղթապանակից չի կարդացվել՝</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: %2 փաստաթուղթը չունի իր ավարտը և չի կարդացվել։</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: %2 փաստաթղթի տողը չունի ավարտ, ուստի փաստաթուղթը չի կարդացվել։</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2-ը թիվ չէ և չի կարդացվել։</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: փաստաթղթերից դուրս տեքստը չի կարդացվել՝ %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: տանում է հաշվետվությունների թղթապանակից դուրս և չի կարդացվել։</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: ֆայլը հնարավոր չէ կարդալ, կամ այն %2 ՄԲ-ից մեծ է։</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Արժույթի պարամետրի տեղեկություններ</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Արժույթի ընթացիկ պարամետր</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Արժույթի պարամետր 0 - աշխատում է միայն BGN-ով</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Արժույթի պարամետր 1 - աշխատում է միայն BGN-ով
և տպում է ընդհանուր գումարը EURO-ով</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Արժույթի պարամետր 2 - աշխատում է միայն EURO-ով
և տպում է ընդհանուր գումարը BGN-ով (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Արժույթի պարամետր 2 - աշխատում է միայն EURO-ով
և տպում է ընդհանուր գումարը BGN-ով (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Արժույթի պարամետր 3
աշխատում է միայն EURO-ով</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Արժույթի փոխարժեք</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Գրել</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Անցում 0 պարամետրից 1-ին</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Անցում 1 պարամետրից 2-ին (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Անցում 1 պարամետրից 2-ին (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Անցում 2 պարամետրից 3-ին</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Z հաշվետվության պայման</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Անհրաժեշտ է Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Z հաշվետվություն անհրաժեշտ չէ</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Ջնջել բոլոր ամսաթվերը</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Առանց վաճառքի վերջին Z հաշվետվության ամսաթիվը ՖՀ-ում</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Իսկապե՞ս ցանկանում եք փոխել արժույթի պարամետրը
ընթացիկ սարքի համար</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Ստանալ միկրոծրագրի տվյալները</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Սարքի eShop ռեժիմի աջակցություն</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Աջակցում է eShop ռեժիմը</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Չի աջակցվում</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Սարքի գրանցում eShop ռեժիմում աշխատելու համար</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Գրանցված է eShop ռեժիմում աշխատելու համար</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Գրանցված չէ</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Միկրոծրագրի ընթացիկ տարբերակ</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Միկրոծրագրի վերջին հաստատված տարբերակ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը գրելու համար</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Փորձեք ընտրել այլ թղթապանակ</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Ֆայլն ավելի մեծ է, քան ֆիսկալ հիշողությունը։</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Չհաջողվեց պահպանել սարքի ՖՀ տվյալները։</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Մուտքագրեք տվյալները պարտադիր դաշտերում։</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Հաշվետվություն կարող եք կազմել միայն նախորդ ամսվա համար։</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Էջ</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Գրառում</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Տեսակ</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Տվյալներ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Տպել</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Պարբերական հաշվետվության կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Պարբերական հաշվետվության լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>ըստ օրական հաշվետվության համարի</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>ըստ օրական հաշվետվության ամսաթվի</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>ըստ օրական հաշվետվության ամսվա</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Ստանալ հաշվետվությունը ՖՀ-ից</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Մաքրել պատուհանը</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Պահպանել հաշվետվություն(ներ)ը txt ֆայլում սկավառակի վրա</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Տպել հաշվետվությունը համակարգչի տպիչով</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Սպասեք...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Վերլուծում...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>ՖՀ-ն հաջողությամբ կարդացվեց։</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Սարքից ՖՀ-ի ընթերցումը դադարեցվեց։</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Չհաջողվեց կարդալ ՖՀ-ն սարքից։</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Պահպանելուց առաջ կարդացեք ՖՀ-ն։</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ֆայլն արդեն գոյություն ունի։
Ցանկանո՞ւմ եք վերագրանցել այն։</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>ՖՀ-ն հաջողությամբ պահպանվեց։</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Սարքից ՖՀ-ի պահպանումը դադարեցվեց։</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Չհաջողվեց վերլուծել սկզբնաղբյուր ֆայլը: %1 - Սխալ %2։</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Այս գործողության համար սարքը պետք է միացված լինի համակարգչին։</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Հնարավոր չէ բացել</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Ֆայլի վերլուծությունը դադարեցվեց։</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>ՖՀ տվյալները հաջողությամբ վերլուծվեցին։</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>ՖՀ հաշվետվություն</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Ըստ համարի</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Ըստ ամսաթվի    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>Ըստ ամսվա</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>Ըստ ձևանմուշի</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Սկսած</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Մինչև</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Պարզ</translation>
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
        <translation>Արտաքին SD քարտ</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Հաշվետվության կարճ ձևաչափ։</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Ամփոփ հաշվետվություն</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Հաշվետվության մանրամասն ձևաչափ։</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Մանրամասն հաշվետվություն</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Տպել վճարումների տվյալները</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Կարդալ ՖՀ-ն</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Հաշվետվության ձևավորում</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Արագ ընթերցում (կանգ առնել դատարկ բլոկում)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Կարդալ ամբողջ ՖՀ-ն</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Պարբերական հաշվետվության կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Պարբերական հաշվետվության լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Ըստ համարի</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>ըստ օրական հաշվետվության համարի</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Սկսած</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Մինչև</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Ըստ ամսաթվի    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>ըստ օրական հաշվետվության ամսաթվի</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Ըստ ամսվա</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>ըստ օրական հաշվետվության ամսվա</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Ընտրեք ցանկալի ամսվա ցանկացած ամսաթիվ</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Ստանալ հաշվետվությունը ՖՀ-ից</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Վերլուծել ֆայլից</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Մաքրել</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Մաքրել պատուհանը</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Պահպանել հաշվետվություն(ներ)ը txt ֆայլում սկավառակի վրա</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Տպել</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Տպել հաշվետվությունը համակարգչի տպիչով</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Սյունակներ մեկ էջում</translation>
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
        <translation>աղյուսակով</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>հաջողությամբ կարդացվեց։</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Սարքից ՖՀ-ի ընթերցումը դադարեցվեց։</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Չհաջողվեց ստեղծել XML։</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Չհաջողվեց կարդալ ՖՀ-ն սարքից։</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Սպասեք...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը գրելու համար</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Ընտրված է: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Փորձեք ընտրել այլ թղթապանակ</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Սխալ գաղտնաբառ։</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Ընտրանք </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>աշխատում է միայն, եթե ընտրված է</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>չափանիշը</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Հաշվետվությունը գրված է սարքի SD քարտի վրա։</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Վառելիք</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Ծրագրավորել</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ելք</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Անվանում</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Հարկ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Գին</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ներքին</translation>
    </message>
    <message>
        <source>Naphtha</source>
        <translation>Նավթ</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Վաճ. քանակ</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Վաճ. գումար</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Պարբ. քանակ</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Պարբ. գումար</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Վառելիքի ծրագրավորումը կանգ առավ %2-ից %1-րդ տողում:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Վառելիքի ընթերցումը կանգ առավ %2-ից %1-րդ վառելիքի վրա:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Աշխարհագրական դիրք</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Լայնություն</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Երկայնություն</translation>
    </message>
    <message>
        <source>71.4357</source>
        <translation>71.4357</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Գրել</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: մուտքագրեք աստիճանները մինչև չորս տասնորդական նիշով, օրինակ՝ %2։</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Նախ կարդացեք տվյալները</translation>
    </message>
    <message>
        <source>button</source>
        <translation>կոճակով</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS կարգավորումներ</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Հոսթի դինամիկ կազմաձևման արձանագրություն</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>Սարքի IP</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Սարքի դիմակ</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Սարքի շլյուզ</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC հասցե (միայն կարդալու)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>GPRS մուտքի կետի անվանում</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Բանկի հեռախոսահամար</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>GPRS օգտանուն</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>GPRS գաղտնաբառ</translation>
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
        <translation>WiFi ցանցի նույնացուցիչ (SSID)</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WiFi գաղտնաբառ</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Սերվերի IP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Սերվերի պորտ</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Սարքի ID</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Թոքեն</translation>
    </message>
    <message>
        <source>ReqID</source>
        <translation>ReqID</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Միայն կարդալու</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Միջերեսի տեսակ</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Հարկային սերվերին ուղարկվող տվյալների ծավալ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Գրել</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Առաջին չուղարկված կտրոնի №</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Մուտքագրեք տվյալները պարտադիր դաշտերում։</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Ստուգեք, որ սերվիսային ջամփերը տեղադրված է, և սարքը &apos;Սերվիս&apos; ռեժիմում է։</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Նախ կարդացեք տվյալները</translation>
    </message>
    <message>
        <source>button</source>
        <translation>կոճակով</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: արժեքը չափազանց երկար է մեկ հրամանի համար (առավելագույնը %2 բայթ)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Ստանալ GSM տվյալները</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Բջջային բաժանորդի միջազգային նույնացուցիչ</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Բջջային բաժանորդի միջազգային նույնացուցիչ</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Բջջային սարքավորման միջազգային նույնացուցիչ</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Ինտեգրալ սխեմայով քարտի նույնացուցիչ</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>GSM ազդանշան</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>GSM օպերատորի ID</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Կոճակը սեղմելուց հետո սեղմեք &apos;ST&apos; սարքի ստեղնաշարին</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Այո</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ոչ</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Բեռնել պատկեր</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Բացել պատկեր</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Ծրագրավորել պատկերը</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Փոխարկել սև-սպիտակի</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Շրջել կետերը</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Արտահանել BIN ձևաչափով (384 x 144՝ KV21-ի համար)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Հնարավոր չէ կարդալ՝</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Գրաֆիկական լոգոյի լայնություն</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Գրաֆիկական լոգոյի բարձրություն</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>%1-ում արտահանումը ձախողվեց՝ %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>%1-ում արտահանումը հաջողվեց։</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Արտահանումը հաջողվեց։</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Բեռնել պատկեր STM32L031 ցուցասարքի համար</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Բացել պատկեր</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Ծրագրավորել պատկերը</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Փոխարկել սև-սպիտակի</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Ցույց տալ ցուցասարքին</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Փոխում է նաև համապատասխան համակարգային պարամետրը։</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Դարձնել լռելյայն</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Շրջել կետերը</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Սխալ ստուգիչ գումար</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Չհաջողվեց փոխակերպել պատկերը ՀԴՄ ուղարկելուց առաջ։</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Հավասարեցնել ձախ</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Կենտրոնում</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Հավասարեցնել աջ</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Ֆայլ բեռնված չէ։</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Բացել պատկեր</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Չհաջողվեց բեռնել պատկերը։</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Պատկերը սև-սպիտակ չէ։
Սեղմեք OK՝ այն փոխարկելու համար։</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Պատկեր բեռնված չէ։</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Պատկերը սև-սպիտակ չէ
Խնդրում ենք նախ փոխարկել այն։</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Լայնություն՝ %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Բարձրություն՝ %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Գույների քանակ՝ %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Բայթ տողում</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Փաստաթուղթը փոփոխվել է։
Ցանկանո՞ւմ եք պահպանել այն։</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Ցանկանո՞ւմ եք դուրս գալ ծրագրից։</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Տարբերակ</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Կառուցված է : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Այս գործողության համար սարքը պետք է միացված լինի համակարգչին։</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Տեքստային ֆայլեր (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Բոլոր ֆայլերը (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Ընտրել ֆայլը</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Ընկերության անվանում</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Ընկերության լրաց.</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Փողոց</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Շենք</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Բնակարան</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Բնակավայր</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>Փոստային ինդեքս</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Փոստային բաժանմունք</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Հասցեի տող</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Վերնագիր</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Անգլերեն</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Բուլղարերեն</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Ռումիներեն</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Հայերեն</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Վրացերեն</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Մակեդոներեն</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Լեհերեն</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Չեխերեն</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ռուսերեն</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Իսպաներեն</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Գերմաներեն</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Չի օգտագործվում</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Ազատ արժեք</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Ոչ ակտիվ</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Ընդհատվեց օգտատիրոջ կողմից</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Կապի սխալ</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>ԸՍՏ ԸՆՏՐՈՒԹՅԱՆ</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: %2 և %3 տողերն ունեն նույն &quot;%4&quot; բանալին; պահպանվել է միայն %3 տողը։</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Փաստաթուղթը ստեղծվել է այլ մոդելի համար (%1, երկիր %2)։ Միացված սարքի կարգավորումները պահպանվում են։</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Անվանում</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Այլընտրանքային</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Արժեք</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Տեղեկ.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Գին</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Հարկ</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Նիշեր</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Վաճ. քանակ</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Վաճ. գումար</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Պարբ. քանակ</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Պարբ. գումար</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Վերադ. քանակ</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Վերադ. գումար</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Միանվագ գործ.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Վաճ. վերադ. կտրոններ</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Գնման կտրոններ</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Գնման վերադ. կտրոններ</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Վաճառքի կտրոններ</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Վճարում</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Չափ. միավոր</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Գնի տեսակ</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Անվանում KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Վաճառքի գին</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Գնման գին</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Չկա</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Շտրիխ-կոդ</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>Փաթեթի №</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Բաժին</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Կատեգ.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Ակցիզ</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Լրաց. հարկի կապ</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Դրոշակ</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Պաշար</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>ԱՏԳ ԱԱ կոդ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Պատկեր</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Ընդամենը</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Գաղտնաբառ</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Նոր գաղտնաբառ</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Ֆիսկալ կտրոններ</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Վաճառքներ</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Զեղչեր</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Հավելավճարներ</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Չեղարկումներ</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Կանխավճար</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Վերադարձ բողոքով</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Վերադարձ սխալի դեպքում</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Վերադարձ՝ այլ</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Փոխարժեք BGN-ի նկատմամբ</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>NAP պիտակի №</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Կլորացնել</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>BULSTAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Ստացող</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Գնորդ</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Հասցե - տող 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Հասցե - տող 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Հասցե - տող 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>Պահուստային ՀՎՀՀ</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Տող 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Տող 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Հեռախոս</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ՀՎՀՀ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Հասցե</translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation>D.S.</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Փող.</translation>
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
        <translation>Հաճախորդի ID</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>Հաճախորդի անուն</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Հաճախորդի ID-ի տեսակ (ԱԱՀ համար հին սարքերում)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Հաճախորդի բջջային (հասցե հին սարքերում)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Կոդ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Տասնորդական կետ</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Արժույթի տառային կոդ</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Փոխարժեք</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Տպել կտրոնում</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Հիմնական</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Վաճառքի փոխարժեք</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Գնման փոխարժեք</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Վաճառքի տոկոս</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Գնման տոկոս</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Կայան</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Երթուղու համար</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Մեկնման կայան</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>Ժամանման կայան</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Երթուղի</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Տեքստ</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Րոպե</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Նոր փաստաթուղթ</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Բացել փաստաթուղթ</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Պահպանել փաստաթուղթը</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Պահպանել որպես</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ելք</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Կարդալ բոլորը</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Ծրագրավորել բոլորը</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Ծրագրի մասին</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Ծրագրավորել ընտրվածը</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Կարդալ ընտրվածը</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Կարդալ աղյուսակը</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Ծրագրավորել աղյուսակը</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Նոր տող</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Ջնջել ընտրվածը</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Օրական հաշվետվություն</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Պարբերական հաշվետվություն</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Պարբերական հաշվետվություն</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Թեստային հրաման</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>PLU հաշվետվություն</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Օպերատորների հաշվետվություն</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>ՖՀ հաշվետվություն</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Տպել ախտորոշման տվյալները</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Ամսաթիվ և ժամ</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Ստանալ ամսաթիվը և ժամը</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Բաժինների հաշվետվություն</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Հաշվետվություն ըստ բաժինների</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Բեռնել լոգոյի պատկերը</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Բեռնել լոգոն սարքում</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>ԷՄ ազատ տողեր</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Ստանալ ԷՄ ազատ տողերը</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Ներմուծել PLU կոդերը</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Արտահանել PLU կոդերը</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Կարդալ ԷՄ-ն SD քարտից</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Օգնություն</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Կտրոնների հաշվետվություն (ըստ հաճախորդի)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Երկրի կարգավորումներ</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Փոխել SD քարտը</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Վառելիք</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Կարդալ ՖՀ-ն</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Փոխել տպիչի ցուցասարքը</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>GPRS կարգավորումներ</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>KTest հրամաններ</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Լրացնել սերվիսային գրառումները</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Տարեկան սպասարկում</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Ուղարկել ձեռքով փոխանցում</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Ընթացիկ օրվա տեղեկություններ</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Տպել ընթացիկ հարկի դրույքաչափերը</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Ներմուծել հաճախորդներին</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Արտահանել հաճախորդներին</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Ստանալ GSM տվյալները</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Սպասարկման ամսաթիվ</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Ստուգել սարքի պարամետրերը/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Բեռնել պատկեր STM32L031 ցուցասարքի համար</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Bluetooth կարգավորումներով սարքեր</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Ստանալ միկրոծրագրի տվյալները</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>Հեռահաղորդակցության սերվերի URL</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>NAP վաճառքի ցուցադրություն</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Վերագործարկել ծրագիրը ադմինիստրատորի իրավունքներով</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Ներմուծել GPRS պարամետրերը</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Արտահանել GPRS պարամետրերը</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Ցույց տալ լոգ-ֆայլերի թղթապանակը</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Հաճախորդի QR կոդի տվյալներ</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Արժույթի պարամետրի տեղեկություններ</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>NCT սերվերի կարգավորում / պրոքսիի կարգավորումներ</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Աշխարհագրական դիրք</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Համակարգի պարամետրեր</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Բաժիններ</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>PLU կոդեր</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Օպերատորներ</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Լոգոյի տողեր</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Հարկային խմբեր</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Վճարումներ</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Փաթեթավորումներ</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Հաճախորդներ</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Մեկնաբանության տողեր</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Չափման միավորներ</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Լրացուցիչ հարկեր</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Արժույթներ</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Երթուղիներ</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Կայաններ</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Երթուղիների գներ</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Կայանատեղի տվյալներ</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Կապի պարամետրեր</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>Սկսած համարից</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>Մինչև համարը</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Կարդալ միջակայքը</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Ծրագրավորել միջակայքը</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Ճշգրիտ տվյալներ</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Պարունակում է</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Որոնել</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Ստուգել շտրիխ-կոդերի կրկնությունները։</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Ստուգել կոդերը</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Կարող է անհրաժեշտ լինել տեղադրել սերվիսային ջամփերը</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Զրոյացնել գաղտնաբառերը</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Կարդալ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Ծրագրավորել</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Կարդալ բոլոր 10000 կայանները</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ֆայլ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Փաստաթուղթ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Հաշվետվություններ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Ընտրանքներ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Կարգավորումներ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Այլ</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Նոր
փաստաթուղթ</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Ստեղծել նոր փաստաթուղթ</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Բացել
փաստաթուղթ</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Բացել առկա փաստաթուղթ</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Պահպանել
փաստաթուղթը</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Պահպանել փաստաթուղթը</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Պահպանել այլ անունով</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Դուրս գալ ծրագրից</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Ներմուծել կապի պարամետրերը</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Արտահանել կապի պարամետրերը</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Նոր
տող</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Կարդալ
աղյուսակը</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Ծրագրավորել
աղյուսակը</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Կարդալ
բոլորը</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Ծրագրավորել
բոլորը</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Ջնջել
ընտրվածը</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Ստանալ սարքի կարգավիճակը</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Ստանալ սարքի
կարգավիճակը</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS կարգավորումներ</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Փոխել SD քարտը</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Միջնորդավճարի հարկեր</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>ՀՎՀՀ/ՀԾՀ</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Կարդալ միջակայքի կայանները</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Ջնջել ընտրված PLU կոդերը</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Փոխել ընտրված PLU-ի պատկերը</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Ջնջել ընտրված գնորդի տվյալները</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Փոխել ընտրված PLU կոդերի գինը</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Ջնջել ընտրված արժույթը</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Վերսկզբնավորել արժույթները</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Ջնջել ընտրված երթուղու տվյալները</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Ջնջել բոլոր երթուղիների տվյալները</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Ջնջել ընտրված կայանի տվյալները</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Ջնջել բոլոր կայանների տվյալները</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Ապրանքների կատալոգը հասանելի չէ</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Կարդալ սերվերից</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Ստուգեք, որ սերվիսային ջամփերը տեղադրված է, և սարքը &apos;Սերվիս&apos; ռեժիմում է։</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>վայրկյան անցավ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Ֆայլերի տեսակը</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Հայտնի սարքերի որոնում..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>Այս գործողության համար համակարգչին պետք է միացված լինի տպիչ։</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Միջնորդավճարի հարկ</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Հարկային խումբ</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>ՖԻՍԿԱԼ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>PLU կապ</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>Ընթերցման ժամանակ սխալներ եղան:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>Ծրագրավորման ժամանակ սխալներ եղան:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Ցանկանո՞ւմ եք բոլոր տվյալները ծրագրավորել սարքում։
(Նախկին տվյալները կփոխարինվեն ընթացիկ աղյուսակների տվյալներով)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Մեկ տողի ծրագրավորումը թույլատրված չէ։</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Կրկնվող շտրիխ-կոդ</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>%2-ից գտնվել է %1 կրկնվող շտրիխ-կոդ։</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Կրկնվող գրառումները նշվել են աղյուսակում։</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Աղյուսակի %1 PLU-ների մեջ կրկնվող շտրիխ-կոդ չի գտնվել։</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Ցանկանո՞ւմ եք վերսկզբնավորել բոլոր արժույթների տվյալները։
(Նախկինում գրված տվյալները կփոխարինվեն լռելյայն արժեքներով)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Արժույթները հաջողությամբ վերսկզբնավորվեցին։</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Չհաջողվեց </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Ցանկանո՞ւմ եք փակել ընթացիկ փաստաթուղթը։</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Էջատակ</translation>
    </message>
    <message>
        <source>done</source>
        <translation>կատարված</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>մասամբ կատարված</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>չկատարված</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Տող %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Տող %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: տվյալները չափազանց երկար են մեկ հրամանի համար (առավելագույնը %2 բայթ)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; գրառումը մնում է իր նախկին %1 համարով</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; չհաջողվեց այն վերածրագրավորել նախկին %1 համարով:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Նկատի ունեցեք, որ &apos;Էջատակ&apos;-ի համար մուտքագրված տեքստը</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>կտպվի &apos;# &apos; &apos; #&apos; նշաններով շրջապատված</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Օրինակ</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>   Սպասում ենք Ձեզ կրկին    </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>կտպվի այսպես:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Համակարգի գաղտնիքների պահոցը հասանելի չէ: API բանալին և պրոքսիի գաղտնաբառը պահվում են միայն այս սեանսի համար և չեն պահպանվում։</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Փաստաթուղթը բացված է</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Պահպանել տվյալների բազան</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Բացել առկա տվյալների բազա</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Տվյալների բազայի ֆայլեր (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Արտահանել</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Ներմուծել</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML ֆայլեր (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ֆայլեր (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>%1-ում պահպանելը փոխարինում է այս աղյուսակները, որոնք դրանից չեն կարդացվել; դրանց պարունակությունը կկորչի:
%2

Պահպանե՞լ այնուամենայնիվ։</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Փաստաթղթի պահպանում</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Փաստաթուղթը պահպանված է</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>%1-ի այս աղյուսակները չեն կարդացվել; դրանց ներդիրները մնում են դատարկ:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Արտահանում...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Ներմուծում...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Պարամետրերը</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Համակարգի պարամետրերի ծրագրավորում</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Բաժինները</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Բաժինների ծրագրավորում</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>PLU կոդերը</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>PLU կոդերի ծրագրավորում</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Օպերատորներին</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Օպերատորների ծրագրավորում</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Տողերի ծրագրավորում</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Հարկերը</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Հարկային խմբերի ծրագրավորում</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Վճարումները</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Վճարումների ծրագրավորում</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Փաթեթավորումները</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Փաթեթավորումների ծրագրավորում</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Գնորդների տվյալները</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Գնորդների տվյալների ծրագրավորում</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Արժույթների ծրագրավորում</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>PLU կոդերի աղյուսակը դատարկ է։</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Հաճախորդների աղյուսակը դատարկ է։</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Կապի պարամետրերի աղյուսակը դատարկ է։</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը գրելու համար։</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>%1 տողի %2 սյունակը (%3) պարունակում է U+%4 նիշը, որը XML ֆայլը չի կարող պարունակել։ Ոչինչ չի արտահանվել։</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Չհաջողվեց բացել %1 ֆայլը կարդալու համար։</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>%1 ֆայլն աղյուսակի ֆայլ չէ։</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>%1 ֆայլը ճիշտ ձևավորված XML չէ (տող %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Ներմուծումը կանգ առավ %1 տողում: տողը դատարկ է։</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Հնարավոր չէ բացել տվյալների բազան</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: աղյուսակ չէ</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: սյունակները տարբերվում են այս ծրագրի գրածներից (այլ տարբերակի ֆայլ)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Պահպանումը չեղարկվեց; ֆայլը չի փոխվել։</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ընտրել թղթապանակը</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Ապրանքների կատալոգում որոնումը ձախողվեց</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Ընթերցում</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Ծրագրավորում</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Չեն ծրագրավորվել, որպեսզի սարքը պահպանի իր տվյալները:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>&apos;Ծրագրավորել բոլորը&apos; գործողությունը չեղարկվեց:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>&apos;Կարդալ բոլորը&apos; գործողությունը չեղարկվեց:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Չի ծրագրավորվել - դրա ընթերցումը ձախողվեց</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Չի ծրագրավորվել - աղյուսակի ընթերցումը դադարեց մինչև ավարտը</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Չի ծրագրավորվել - երբեք չի կարդացվել սարքից</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Համակարգի պարամետրերի ընթերցում</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Բաժինների ընթերցում</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Օպերատորների ընթերցում</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Տողերի ընթերցում</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Հարկային խմբերի ընթերցում</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Վճարումների ընթերցում</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Փաթեթավորումների ընթերցում</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Գնորդների տվյալների ընթերցում</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>PLU կոդերի ընթերցում</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Արժույթների ընթերցում</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>ՀԴՄ-ի հերթական համարը խանութում</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Մուտքագրեք 2 թվանշան (լռելյայն՝ 01)։ Հնարավոր արժեքներ: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - &apos;myPOS&apos; արձանագրություն</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - պահուստային</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - &apos;CAS&apos; արձանագրություն</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Օրական Z հաշվետվության ավտոմատ ժամանակացույց</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Ավտոմատ օրական Z հաշվետվության ժամը և րոպեները (լռելյայն՝ 0000)։ 0000 արժեքի և տպված կտրոնների դեպքում վերջին կտրոնի օրը ժամը 23:59:59-ին ՀԴՄ-ն ԷՄ-ում և ՖՀ-ում կգրի լրիվ օրական ֆինանսական հաշվետվություն և դրա համար կստեղծի փաստաթուղթ։ 1705 արժեքի և տպված կտրոնների դեպքում վերջին կտրոնի օրը ժամը 17:05-ին ՀԴՄ-ն ԷՄ-ում և ՖՀ-ում կգրի լրիվ օրական ֆինանսական հաշվետվություն և դրա համար կստեղծի փաստաթուղթ։</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Չի օգտագործվում։</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Ծրագրավորում..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Ընթերցում..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>%1 տողի %2 սյունակը (%3) պարունակում է U+%4 նիշը, որը CSV ֆայլը չի կարող պարունակել։ Ոչինչ չի արտահանվել։</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>ընդհատվեց կապի խափանման պատճառով:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>սարքից ոչինչ չի կարդացվել</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Սարքի համար</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Փաստաթղթի տեսակը</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Փաստաթղթի համարը</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Փաստաթղթի ամսաթիվը/ժամը</translation>
    </message>
    <message>
        <source>UNP</source>
        <translation>UNP</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Քանակ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Գումար</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Ընդհանուր գումար</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Հաշիվ-ապրանքագրի №</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>Ստացողի EIK</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Վերադարձված կտրոնի համարը</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Վերադարձված հաշիվ-ապրանքագրի համարը</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Վերադարձի պատճառը</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Փորձ՝ արտահանել դատարկ տվյալներ:</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>%1 ֆայլը հնարավոր չէ գրել:</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>EJT ֆայլի պահպանում</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN ֆայլեր (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Պատկերի ֆայլեր (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Պահպանել BIN ֆայլը</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Վերագործարկե՞լ ծրագիրը հիմա՝ %1-ի հետ աշխատելու համար։</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Ծրագիրը շարունակում է %1-ով. հաջորդ գործարկումն առաջարկում է %2։</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n սխալ</numerusform>
            <numerusform>%n սխալ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n տող, որի ընթերցումը ձախողվեց</numerusform>
            <numerusform>%n տող, որոնց ընթերցումը ձախողվեց</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n տող ընթերցումից, որը դադարեց մինչև աղյուսակի ավարտը</numerusform>
            <numerusform>%n տող ընթերցումից, որը դադարեց մինչև աղյուսակի ավարտը</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n տող, որը երբեք չի կարդացվել սարքից</numerusform>
            <numerusform>%n տող, որոնք երբեք չեն կարդացվել սարքից</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n տող՝ առանց օպերատորի գաղտնաբառի</numerusform>
            <numerusform>%n տող՝ առանց օպերատորի գաղտնաբառի</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>ԷՄ պատճենների դիտում</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Ծրագիրը շարունակում է %1-ով. հաջորդ գործարկումը կբացի %2-ը՝ առանց հարցնելու։</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>%1 ֆայլի վերնագիրը %3-րդ տեղում չունի «%2» սյունակը: սյունակը բացակայում է կամ իր տեղում չէ։ Ոչինչ չի ներմուծվել։</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Օպերատորների հաշվետվություն</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Հաշվետվության տեսակ</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X հաշվետվություն</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Կարդալ ֆայլի մեջ</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Հաշվետվության կարճ ձևաչափ։</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Կարճ ձևաչափ</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Հաշվետվության լրիվ ձևաչափ։</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Լրիվ ձևաչափ</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Մուտքագրեք գաղտնաբառը</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>PeriodicRepDialog</name>
    <message>
        <source>Periodical Departments Report</source>
        <translation>Բաժինների պարբերական հաշվետվություն</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Հաշվետվության տեսակ</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X հաշվետվություն</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>PrintDiagInfoDialog</name>
    <message>
        <source>Print Diagnostic Information</source>
        <translation>Տպել ախտորոշման տեղեկությունները</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Տպել</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Փոխել տպիչի ցուցասարքը</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Ցուցասարքի տեսակ</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Ցուցասարք 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - առանց ջամփերի !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - դիրք 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - առանց ջամփերի !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Ցուցասարք 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - դիրք 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - դիրք 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - չկա</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Ցուցասարք STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>Տպիչը կամ ցուցասարքը չվնասելու համար&lt;br&gt;նախքան տպիչը նոր ցուցասարքի համար ծրագրավորելը անջատեք ընթացիկ ցուցասարքը !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Համակարգային պարամետր</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Չհաջողվեց փոխել համակարգային պարամետրերը՝ </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>%2 համակարգային պարամետրի տվյալների %1 երկարությունը չի համապատասխանում նշված %3 երկարությանը։</translation>
    </message>
    <message>
        <source>for</source>
        <translation>սարքի համար՝</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Սնուցման սալիկ JP102 - դիրք 1-2 (USB-ի կողմից)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Սնուցման սալիկ JP102 - դիրք 2-3 (DC միակցիչի կողմից)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Ցուցասարքի փոփոխությունը հաջողությամբ ավարտվեց։

Խնդրում ենք կրկին ստուգել ջամփերները,
վերագործարկել տպիչը
և միացնել նոր ցուցասարքը։</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Էկրանի չափը %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Էկրանի նիշերը՝ սկսած %1-ից</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Համակարգային պարամետր %1-ի ընթերցում</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Համակարգային պարամետր %1-ի գրանցում</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Համակարգային պարամետրերը գրանցված են։</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Ոչ բոլոր համակարգային պարամետրերն են գրանցված։</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Էկրանի փոփոխությունը չի ավարտվել՝</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Ընտրել ֆայլը</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Փնտրել՝</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Ֆայլի &amp;անունը՝</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ֆայլերի տեսակը՝</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Թղթապանակ՝</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Հետ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Առաջ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Վերին թղթապանակ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ստեղծել նոր թղթապանակ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Ցուցակ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Մանրամասն</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Բացել</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Պահպանել</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Ընտրել</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Պահպանել որպես</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Գտնել թղթապանակ</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Թղթապանակներ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ֆայլեր</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Բոլոր ֆայլերը (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Բոլոր ֆայլերը (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Նոր թղթապանակ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Նոր թղթապանակ</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Վերանվանել</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ջնջել</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Ցույց տալ &amp;թաքնված ֆայլերը</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Վերջին տեղերը</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Գնալ հետ</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Գնալ առաջ</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Գնալ վերին թղթապանակ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ստեղծել նոր թղթապանակ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Անցնել ցուցակի տեսքին</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Անցնել մանրամասն տեսքին</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Կողագոտի</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Տեղերի և էջանիշերի ցուցակ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1-ն արդեն կա։
Փոխարինե՞լ այն։</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Իսկապե՞ս ջնջել «%1»-ը։</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ֆայլը չի գտնվել։
Ստուգեք, որ ֆայլի անունը ճիշտ է։</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Թղթապանակը չի գտնվել։
Ստուգեք, որ թղթապանակի անունը ճիշտ է։</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Անուն</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Չափ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Տեսակ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Տեսակ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Փոփոխման ամսաթիվ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Համակարգիչ</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Իմ համակարգիչը</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Հետարկել</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Կրկնել</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Կ&amp;տրել</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Պատճենել</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Տեղադրել</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Ընտրել բոլորը</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Բոլոր ֆայլերը (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN ֆայլեր (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Ներմուծել</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Տեքստային ֆայլեր (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ընտրել թղթապանակը</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ֆայլ</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Ֆայլերի տեսակը</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Ցույց տալ մանրամասները...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Թաքցնել մանրամասները...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>վերադարձ</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;ԿԱՆԽԻԿ&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;ՉԵԿ&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;կուպոն&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;արտաքին կուպոններով&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;տարայի համար&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;ներքին սպասարկում&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;վնասի համար&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;կրեդիտ / դեբետ քարտերով&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;բանկային փոխանցումներով&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;NHIF&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;պահուստային 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Գոտի 0 - վճարումներ միայն BGN-ով</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> BGN-ՈՎ</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Գոտի 1 - վճարումներ միայն BGN-ով, հանրագումարները տպվում են EURO-ով</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Գոտի 2 - վճարումներ միայն EURO-ով, հանրագումարները տպվում են BGN-ով (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> EURO-ՈՎ</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Գոտի 2 - վճարումներ միայն EURO-ով, հանրագումարները տպվում են BGN-ով (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Գոտի 3 - վճարումներ միայն EURO-ով</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Ամսաթիվը նախորդ փաստաթղթի ամսաթվից առաջ է</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Ընդհանուր շրջանառություն</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Շրջանառություն</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>մակեդոնական ապրանքներ</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Վերադարձի ընդհանուր շրջանառություն</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Վերադարձ</translation>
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
        <translation>Հանքային յուղերի ընդհանուր շրջանառություն</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Հանքային յուղերի ընդհանուր քանակ</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Ֆիսկալ կտրոն</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Կարդացված տվյալների մշակում...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X հաշվետվություն</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z հաշվետվություն</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Հաշվետվություն</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Ծառայողական կտրոն</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>ՖՀ հաշվետվություն</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-ի սխալ</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Մուտքագրված կամ դուրս բերված գումար</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Կտրոնի պատճեն</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Տվյալներ NAP-ին</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Վաճառք</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Վերադարձ - բողոք</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Վերադարձ - օպերատորի սխալ</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Վերադարձ - այլ պատճառ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Պահպանել բոլորը</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Այո</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Այո &amp;բոլորի համար</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ոչ</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ո&amp;չ բոլորի համար</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ընդհատել</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Կրկնել</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Անտեսել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Մերժել</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Օգնություն</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Կիրառել</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Վերակայել</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Վերականգնել լռելյայնները</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Չեղարկել</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Հետարկել</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Կրկնել</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Կ&amp;տրել</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Պատճենել</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Տեղադրել</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Ընտրել բոլորը</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Անվավեր տվյալներ Data Matrix կոդի համար: Երկարություն՝ </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Անվավեր տվյալներ QR կոդի համար: Երկարություն՝ </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Անվավեր մուտքային տվյալներ</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Սարքից ԷՄ-ի ընթերցումը կանգնեցված է:</translation>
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
        <translation>Սարքում տվյալներ չկան կտրոնի համար</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Կտրոնը հնարավոր չէ պահպանել որպես պատկեր</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>NAP վաճառքի ցուցադրություն</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Վաճառքներ</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Ելքային ֆայլի տեղը:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Տպել սարքում</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Վաճառել</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Խնձորի կարկանդակ</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Հաց</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Տորթ</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Կոնֆետ</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Սուրճ</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Պաղպաղակ</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Հյութ</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Ժպիտ</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Թեյ</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Խաղալիք</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Ֆիսկալ կտրոնը դեռ բաց է սարքում:</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Ոչ</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Աջակցում է eShop ռեժիմը</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Գրանցված է eShop ռեժիմում աշխատելու համար</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Ֆիսկալ կտրոնը բացված չէ</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Ապրանքի գինը չի գտնվել</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Ֆիսկալ կտրոնը փակված չէ</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Անվավեր մուտքային տվյալներ</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Սարքից ԷՄ-ի ընթերցումը կանգնեցված է:</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>պատասխան</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Հրամանը հնարավոր չէ կարդալ</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Օգտագործեք %1-ից 254 կամ 0x%2-ից 0xFE արժեքներ</translation>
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
        <translation>Նոր</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Բացել</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Ներմուծել</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Արտահանել</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Նոր տող</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ջնջել</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Սկսել</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Դադարեցնել</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Բեռնել տող առաջ տանելու հրամաններով օրինակելի ձևանմուշ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Օգնություն</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Կանգնել առաջին սխալի դեպքում</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Հրամանների միջև ուշացում</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Ուշացում աղյուսակի հաջորդական հրամանների միջև (0-ից 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Կրկնել ամբողջը / կրկնության ուշացում</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Կրկնել աղյուսակի բոլոր հրամանները</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Ուշացում աղյուսակի բոլոր հրամանները կրկնելուց առաջ (0-ից 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Հրաման</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Տվյալներ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Մեկնաբանություն</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>KTest ֆայլը բացված է</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Ցանկանո՞ւմ եք փակել ընթացիկ փաստաթուղթը։</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>KTest ֆայլը հնարավոր չէ կարդալ</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>KTest ֆայլը հնարավոր չէ գրել</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>KTest ֆայլը պահպանված է</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Լրացուցիչ հրամաններ</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - կրկնել հրամանները մինչև END LOOP այնքան անգամ, որքան նշված է Data-ում</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - կրկնվող հրամանների ավարտը</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - սպասել այնքան միլիվայրկյան, որքան նշված է Data-ում</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - կանգնեցնել</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Հատուկ նշաններ Data-ում</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - ցանկացած բայթ 0x01-ից 0xFF երկու տասնվեցական թվանշանով, օրինակ \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Սարքի պորտը հնարավոր չէ բացել:</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>KTest ֆայլի բովանդակությունը փոխվել է:
Ցանկանու՞մ եք պահպանել փոփոխությունները մինչև ելքը</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Բացումը դադարեցվեց. կարդացված տողեր՝ %1։ Ֆայլի մնացած մասը աղյուսակում չէ</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Փոխել SD քարտը</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Փոխարինում հին ԷՄ-ի վնասման պատճառով</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Փոփոխություն</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>NCT սերվերի կարգավորում / պրոքսիի կարգավորումներ</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>PLU-ները պահպանելիս դրանց անվանումները կարդալ NCT սերվերից</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>NCT սերվերի ծառայությունների օգտագործում</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Սերվերի հասցե</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Օգտագործել API բանալի</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API բանալի</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Օգտագործել պրոքսի</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>Պրոքսի սերվերի IP</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>Օրինակ՝ 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Պրոքսիի պորտ</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>Օրինակ՝ 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Պրոքսի նույնականացմամբ</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Պրոքսիի օգտանուն</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Պրոքսիի գաղտնաբառ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Device Number</source>
        <translation>Սարքի համար</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>ՖՀ համար</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>ԱԱՀ համար</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Միկրոծրագրի տարբերակ</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Միկրոծրագրի ձևափոխում</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Միկրոծրագրի ստուգիչ գումար</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Տպիչի տողի երկարություն</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Մեկնաբանության տողի երկարություն</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Անվանման երկարություն</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Վճարման անվանման երկարություն</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Բաժինների քանակ</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>PLU կոդերի քանակ</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Օպերատորների քանակ</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Հարկերի քանակ</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>Առաջին հարկը խմբագրելի է</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Առաջին անխմբագրելի հարկը</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Վճարումների քանակ</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Վառելիքների քանակ</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Գրաֆիկական լոգոյի լայնություն</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Գրաֆիկական լոգոյի բարձրություն</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Անվանում</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Արժեք</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Ոչինչ չանել</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ելք</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Կարգավորումներ</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Սարքի կարգավորումներ</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Սարքի անվանում</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Երկիր</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Հաշվել ստուգիչ գումարը</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Կապի կարգավորումներ</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Կապի պորտ</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Bluetooth կապի պորտ</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Արագություն (բոդ)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Միացված է</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Մոդելը ճիշտ է</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Այլ կարգավորումներ</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Ծրագրի լեզու</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Վերագործարկել որպես ադմինիստրատոր</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Կարդալ սարքից</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Ֆիսկալացված</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Ֆիսկալացված չէ</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Գրանց. համար</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>Մատակարարի PIN</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Ընտրեք &apos;Կապի պորտ&apos; և &apos;Արագություն (բոդ)&apos;, ապա սեղմեք &apos;Կարդալ սարքից&apos; կոճակը</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Ընտրեք մոդելը (սարքի անվանումը)։</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Ընտրեք COM պորտը։</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Միացում՝</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Ընտրված COM պորտը (%1) ակտիվ չէ կամ հնարավոր չէ բացել։</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Միացված է՝</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Չի պատասխանում</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Սարքը չի ընդունում համակարգչից ուղարկված տվյալները (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Չճանաչված մոդել %1 %2-ի համար</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Այո</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ոչ</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>Նախորդ ֆիսկալ կտրոնը փակված չէ։</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Չեղարկել կտրոնը</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Նախորդ ոչ ֆիսկալ կտրոնը փակված չէ։</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Փակել կտրոնը</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Սարքից կարդալու սխալ։</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Սարքի երկիրը տարբերվում է
ծրագրում նշված երկրից։</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Ընտրված է ծրագրում՝ %1
Հաղորդված է սարքի կողմից՝ %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Հաճախորդի QR կոդի տվյալներ</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Տպել հաճախորդի QR կոդը (համակարգային պարամետր 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Մեկնաբանության տող սկզբում</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Դաշտեր</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ավելացնել</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Կիրառել</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Հեռացնել</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Մեկնաբանության տող վերջում</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Փակել</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ստանալ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Գրել</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Սարքի համար</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Փաստաթղթի համար</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Փաստաթղթի ամսաթիվ և ժամ</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Վաճառքներ</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Ընդհանուր գումար</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Ընդհանուր զեղչ</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Ընդհանուր հավելավճար</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Բաժնի համար</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>PLU համար</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Վաճառքի տեքստ/անվանում</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Քանակ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Գին</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Գումար (քանակ x գին)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Հարկային խումբ</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Խնդրում ենք ընտրել տող կոճակի համար</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Արդեն կա դաշտ</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>ձևանմուշում</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Դաշտը</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>պետք է միշտ լինի ձևանմուշի սկզբում</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>պետք է միշտ լինի ձևանմուշի վերջում</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Սարքը չի աջակցում այդ հրամանը։</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Նախ կարդացեք տվյալները</translation>
    </message>
    <message>
        <source>button</source>
        <translation>կոճակով</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: արժեքը չափազանց երկար է մեկ հրամանի համար (առավելագույնը %2 բայթ)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Տեսակ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Նկարագրություն</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>ԿԱՆԽԻԿ</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ՉԵԿ</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>կուպոն</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>արտաքին կուպոններով</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>տարայի համար</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>ներքին սպասարկում</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>վնասի համար</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>կրեդիտ / դեբետ քարտերով</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>բանկային փոխանցումներով</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>NHIF</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>պահուստային 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>լռելյայն</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>ֆիքսված</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>նվազագույն</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>առավելագույն</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>Չի օգտագործվում</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Ազատ արժեք</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Փորձ</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Ցանկանո՞ւմ եք սպասել ևս։</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Գործողությունը ձախողվեց</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Չհաջողվեց ծրագրավորել տվյալները ֆիսկալ հիշողությունում</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> Հաջող</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Կապի սխալ</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Ընդհատվեց օգտատիրոջ կողմից</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Վերլուծման սխալ</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Վերլուծման սխալ (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Կարգավիճակ</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>Սարքի պատասխանում բացակայում է &apos;P&apos;-ն</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Մուտքագրման սխալ</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Հրամանը թույլատրված չէ ընթացիկ ռեժիմում - անցեք համապատասխան ռեժիմ (ֆիսկալ տպիչ, սերվիս, PC կամ այլ)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Բաժին չկա</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> SHA1 սխալ</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Չհաջողվեց ծրագրավորել լոգոն</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Ֆայլի մուտքի/ելքի սխալ</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Չի պատասխանում</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Ուղարկումների առավ. քանակ</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Նախորդ գործողությունը դեռ ընթանում է</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> Կապի պորտը հեռացվել է</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Սարքը չի ընդունում համակարգչից ուղարկված տվյալները (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Վերլուծման սխալ (պատասխանում այլ հրաման է)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Վերլուծման սխալ (պատասխանում այլ հաջորդականություն է)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Կարգավիճակի բայթերի վերլուծման սխալ</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>։ ՖՀ-ում ազատ գրառումներ չեն մնացել։</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> Սարքի ընթացիկ վիճակում հնարավոր չէ սեանս սկսել</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Դատարկ պատասխան</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>PLU-ի անվանման ընթերցում սերվերից...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Վերլուծման սխալ - մուտքագրեք կայանը</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Վերլուծման սխալ - մուտքագրեք PLU-ի անվանումը</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Վերլուծման սխալ - գտնվել են չթույլատրված տվյալներ</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Բաց է թողնված - դատարկ դաշտ</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Ծրագրի սխալ</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Վերլուծման սխալ - մուտքագրեք գինը ամբողջ թվերով</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> Օպերատորի տվյալները փոխելու համար պետք է մուտքագրել օպերատորի ընթացիկ/հին գաղտնաբառը</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Սխալ սերվիսային գաղտնաբառ</translation>
    </message>
    <message>
        <source>other</source>
        <translation>այլ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Սխալ</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Չհաջողվեց բացել կապի սարքը: %1 - Սխալ %2 (%3)։</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Չհաջողվեց կազմաձևել կապի սարքը: %1 - Սխալ %2 (%3)։</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Նոր տող</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Ծրագրավորել ընտրվածը</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Կարդալ ընտրվածը</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Ծրագրավորել աղյուսակը</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Կարդալ աղյուսակը</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Վերծանել կարգավիճակը</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Տպել</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Պահպանել</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Լավ</translation>
    </message>
</context>
</TS>
