<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarcodeScannerSettingsDialog</name>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;HHHHHHHHHHHH; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>service number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer TIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VRN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyRepDialog</name>
    <message>
        <source>Daily Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentDelegate</name>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevStatusDialog</name>
    <message>
        <source>This operation will lead to overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End command received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer SD card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>71.4357</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi SSID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi Service Set Identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReqID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Str</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nas 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nas 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ost 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ost 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUST ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Params</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Footer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partly done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows whose read failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows of a read that stopped before the table&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows never read from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logo lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>packings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassDialog</name>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodicRepDialog</name>
    <message>
        <source>Periodical Departments Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDiagInfoDialog</name>
    <message>
        <source>Print Diagnostic Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Device Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> User break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Input error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Application error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
