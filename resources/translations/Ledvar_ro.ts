<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Service anual</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Înregistrări libere</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Data ultimului service anual</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Stare specială</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Doriți să reînnoiți service-ul anual
pentru dispozitivul curent?</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>Raport PLU</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tip raport</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Raport X</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Tipărește toate codurile PLU programate</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Tipărește toate codurile PLU neimpozabile programate</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Tipărește toate codurile PLU neimpozabile vândute</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Tipărește toate codurile PLU nevândute</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Format scurt al raportului</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Format complet al raportului</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format complet</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
        <translation>Dispozitive cu setări Bluetooth</translation>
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
        <translation>Scaner coduri de bare</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Test de comunicare</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Obține starea terminalului&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;sau starea și parametrii&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;unei plăți executate anterior.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Finalizează ultima tranzacție</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Această metodă inițiază o procedură de decontare și&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;de emitere a chitanței în terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Fiecare tranzacție autorizată cu succes&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;trebuie finalizată cu această metodă.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Dacă apelantul trimite o nouă cerere Purchase&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;înainte de finalizarea ultimei tranzacții,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;terminalul va returna o eroare.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Anulează ultima tranzacție</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Această metodă inițiază&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;o procedură de anulare automată&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;în terminal. Metoda&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;poate fi folosită pentru ultima tranzacție autorizată cu succes&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;care nu a fost finalizată.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Trimite jurnalul</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Trimiterea unui fișier jurnal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;din terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;către serverul myPOS.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Dacă doriți să folosiți mai multe plăți cu protocolul &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt;, puteți programa încă una în fila &lt;span style=&quot; font-weight:700;&quot;&gt;Plăți&lt;/span&gt;. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Numele plății trebuie să înceapă cu &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;De exemplu: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, cu &apos;Nr. etichetă NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - cu carduri de credit / debit&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Cântar BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Cântar Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Cântar CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setează</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Adresă MAC (doar citire)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>Acest aparat nu are setări pentru periferice Bluetooth.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>asociat plății</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>plata va fi schimbată în &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>O plată %1 va fi programată în poziția aleasă de dvs.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>O plată %1 a fost programată în poziția aleasă de dvs.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Au fost programate %1 plăți %2.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Plata %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Nr. etichetă NAP</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Selectați fie &apos;%1&apos;, fie &apos;%2&apos; pentru &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Selectați o valoare pentru &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Plată</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Selectați plata care va fi suprascrisă</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Citiți întâi datele cu</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(buton)</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>Adresa MAC are doar cifre hexazecimale, cel mult 12.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Neutilizat</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Valoare liberă</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Înregistrare cu CRC greșit</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Cod de identificare fiscală</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Eroare CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Schimbare cote TVA</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Schimbare punct zecimal</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Schimbare antet</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Memorie fiscală deconectată</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Imprimantă deconectată</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Eroare card SD</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID memorie fiscală</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Date suplimentare</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Sfârșit utilizare MF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Schimbare ID CID card SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID date terminal</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Schimbare SW</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Comanda END primită</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Schimbare monedă</translation>
    </message>
    <message>
        <source>record</source>
        <translation>înregistrare</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Pentru această acțiune, aparatul trebuie să fie conectat la PC.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Date nerecunoscute</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Înregistrare cu lungime greșită</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Înregistrare cu tip greșit</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Contor bonuri</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Fiscale</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Contor total bonuri</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Contor resetări</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Total contor resetări</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Rulaj total</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Plăți</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Rotunjire rulaj total vânzări</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Rotunjire rulaj total retururi</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienți</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mască</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Reduceri</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Adaosuri</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Stornări</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Intrare numerar (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Ieșire numerar (PO)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>buc.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Sumă &apos;NUMERAR&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Date neanalizate</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Rulaj total pe grupe de TVA</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Rulaj grupă TVA</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>Grupă de TVA</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Număr bon</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Număr JE curent</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Cotă TVA</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Poziție fixă</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Nr. rând antet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>Apărut</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Remediat</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Parolă SD</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Contor rapoarte Z </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Nr. bon</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Nr. AMEF</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Nr. MF</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Cod ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Nr. înreg.</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>Tip TVA</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Înregistrare deteriorată</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>EIK conform BULSTAT</translation>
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
        <translation>număr de service</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Depășire MF</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Schimbare proprietar</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Înregistrare încetată</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Casare</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Deteriorare a MF care împiedică citirea ei</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Înregistrare eronată în MF</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Eroare la punerea în funcțiune</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>După încheierea testării în teren</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Suspendare temporară a activității</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Nr. AMEF</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Nr. MF</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>EIK</source>
        <translation>EIK</translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation>Tip EIK</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Poziție fixă</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Nr. rând antet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Dată apariție</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Dată remediere</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Motivul schimbării</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Parolă SD</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Număr de telefon</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Date suplimentare</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Cod de identificare fiscală</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Eroare CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Schimbare cote TVA</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Schimbare punct zecimal</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Schimbare antet</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Memorie fiscală deconectată</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Imprimantă deconectată</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Eroare card SD</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID memorie fiscală</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Sfârșit utilizare MF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Schimbare ID CID card SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID date terminal</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Schimbare SW</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Schimbare parametru monedă</translation>
    </message>
    <message>
        <source>record</source>
        <translation>înregistrare</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Rulaj grupă TVA</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Sumă rulaj grupă TVA</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Deteriorat</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Cotă TVA</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Număr bon</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Număr JE curent</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Date nevalide</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienți</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Rulaj total</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Retur - reclamație</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Retur - greșeala operatorului</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Retur - alt motiv</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>buc.</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>în valoare de</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Rulaj retururi</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Reduceri</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Adaosuri</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Stornări</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Intrare numerar (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Ieșire numerar (PO)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Plată</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Date neanalizate</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Rulaj total pe grupe de TVA</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Plăți</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>RAPORT TOTAL</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Sumele nu sunt convertite: cursul de schimb este 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Nu există date suplimentare la adresa</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Descrierea parametrului monedei curente</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Curs de schimb valutar</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Sumele nu sunt convertite: înregistrarea este deteriorată</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Cod de înregistrare al aparatului</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Cod de identificare fiscală</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Eroare CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Schimbare cote TVA</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Cotă TVA</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Service anual</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Comanda END primită</translation>
    </message>
    <message>
        <source>record</source>
        <translation>înregistrare</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Înregistrare cu CRC greșit</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Înregistrare cu lungime greșită</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Înregistrare cu tip greșit</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Date nerecunoscute</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>VÂNZĂRI</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>RETUR VÂNZĂRI</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>CUMPĂRĂRI</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>RETUR CUMPĂRĂRI</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Nr. AMEF</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Cod de identificare fiscală</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Nr. înreg.</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Parola autorității fiscale</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Poziție fixă</translation>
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
        <translation>Eroare CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Schimbare cote TVA</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Cotă TVA</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Schimbare punct zecimal</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Schimbare ID CID card SD</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Parolă SD</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Rulaj</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>Ajustare TVA</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Sumă introdusă</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Sumă scoasă</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Sumă neanulabilă</translation>
    </message>
    <message>
        <source>record</source>
        <translation>înregistrare</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>înregistrare</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Nr. serie</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Poziție fixă</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Nr. rând antet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>Parolă SD</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Cod de identificare fiscală</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Eroare CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Schimbare cote TVA</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Schimbare punct zecimal</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Schimbare cod fiscal</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Schimbare ID CID card SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID date terminal</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Sfârșit utilizare MF</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Nr. AMEF</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Nr. MF</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Cod ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Cotă TVA</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Poziție fixă</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Contor rapoarte Z</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Contor total bonuri fiscale</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Contor total bonuri de retur</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Bonuri fiscale în raport / contor total</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Bonuri de retur în raport / contor total</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>Contor CMOS în raport / contor total</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Rulaj total</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>rotunjit</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Rulaj total plăți în numerar</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Rulaj total alte plăți</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Rulaj total retur</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation>RAPORT FISKALNY DOBOWY</translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation>Dată început vânzări</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Dată sfârșit vânzări</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Rulaj grupă TVA </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Rulaj grupă TVA scutită</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Total grupe TVA (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Rulaj total grupe TVA (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>Contor CMOS</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Modificări programare</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>Număr stornări</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Total stornări</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Bonuri de vânzare</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Nume monedă</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Total grupă TVA</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Înregistrare cu lungime greșită</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Înregistrare cu tip greșit</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Înregistrare cu CRC greșit</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Date nerecunoscute</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Imaginea memoriei fiscale nu poate fi citită: este prea scurtă sau nu este text hexazecimal.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Raport periodic din MF</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>CUMULAT</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Nr. AMEF</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Cod de identificare fiscală</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Poziție fixă</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Eroare CMOS</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>LIMITĂ RESETĂRI CMOS DEPĂȘITĂ</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Schimbare cote TVA</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Cotă TVA</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Sfârșit utilizare MF</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>SFÂRȘIT ÎNREGISTRĂRI MF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Schimbare ID CID card SD</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nou</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>existent</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>rezervă</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>închis</translation>
    </message>
    <message>
        <source>full</source>
        <translation>plin</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>închidere forțată</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Primul număr raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Ultimul număr raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Prima dată raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Ultima dată raport &apos;Z&apos; zilnic</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ÎNCHIS</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>MOTIVUL ÎNCHIDERII</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Schimbare SW</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Schimbare monedă</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>RAPORT TOTAL</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>PERIODIC</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>LUNAR</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>ÎN LUNA</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>Nu s-au găsit înregistrări pentru perioada selectată</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Nu s-au găsit înregistrări pentru numerele de raport selectate</translation>
    </message>
    <message>
        <source>record</source>
        <translation>înregistrare</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Rapoarte zilnice lipsă din memorie</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Raport zilnic deteriorat, lăsat în afara totalurilor</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Rapoarte zilnice deteriorate, lăsate în afara totalurilor</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Deteriorat</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>înregistrare</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>tip de înregistrare nerecunoscut</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Înregistrare inițială</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Cod de înregistrare al aparatului</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Poziție fixă</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Nr. rând antet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport &apos;Z&apos; zilnic</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Locație fișier</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Fișierul %1 există deja.
Doriți să îl suprascrieți?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru scriere</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Încercați să selectați alt folder</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Fișierul nu poate fi deschis: %1. Eroare %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>S-au citit %1 din cei %2 octeți ai fișierului %3.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Raport bonuri (pe client)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Selectați perioada</translation>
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
        <translation>CIF client</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nume client</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Citește Ex</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Număr bon</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Total bon</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Reducere/Adaos</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dată/Oră</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>Nume PLU</translation>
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
        <translation>Introduceți date suplimentare</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Cod acțiune</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Cod de control</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Cod service</translation>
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
        <translation>Comandă de test</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Codul comenzii</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Datele comenzii</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Retrimite ultima comandă (cu același număr de secvență)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Afișează tot bonul la citirea codului QR cu comanda 116 / 0x74</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Locația fișierului ultimului bon (doar pentru comanda 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Date trimise hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Datele răspunsului</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Datele răspunsului hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Date de intrare invalide</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Folosiți valori de la %1 la 254 sau de la 0x%2 la 0xFE</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Selectați firma și țara</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nu mă mai întreba</translation>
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
        <translation>Raport zilnic</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tip raport</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Raport X</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Tipărește coduri PLU</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Salvează date operatori</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Format scurt al raportului</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Tipărire sumar</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Format complet al raportului</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Tipărire detaliată</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
        <translation>Data și ora</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Zile cu avertizare înainte de blocarea dispozitivului</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Blocare după data de service</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Parolă de service</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setează</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Dată service</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Valoare invalidă sau nesetată</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Citirea nu a citit toate câmpurile: completați-le pe fiecare pentru a le seta.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Informații despre ziua curentă</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Ultima înregistrare Z</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Nr. document următor</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Nr. factură următoare</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Data ultimului service anual</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Sumă plată</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Sumă</translation>
    </message>
</context>
<context>
    <name>DepartmentDelegate</name>
    <message>
        <source>Inactive</source>
        <translation>Inactiv</translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation>Raport departamente</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tip raport</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Raport Z periodic</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Raport X periodic</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Raport X</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Tipărește toate departamentele</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Format scurt al raportului.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Format complet al raportului.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format complet</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
        <translation>Această operațiune va duce la depășire</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Legătură TVA incorectă</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Nu aveți dreptul să efectuați mai multe tranzacții în acest bon</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Nu aveți dreptul să efectuați mai multe plăți în acest bon</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Încercare de înregistrare a unei vânzări cu suma zero</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Încercare de înregistrare a unei vânzări după începerea plății</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Nu aveți dreptul pentru operațiunea aleasă</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Legătură TVA dezactivată</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Nr. factură nelimitat</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Dată/oră greșită</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>S-a introdus mai mult de un punct zecimal</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Prea multe semne plus/minus</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Poziție incorectă a semnului plus/minus</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Simbol incorect - de exemplu, un cod de bare care nu conține doar cifre</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Prea multe cifre după punctul zecimal</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>S-au introdus mai multe caractere decât se acceptă</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Încercare de ieșire din modul de vânzare cu bonul fiscal deschis, dar fără plată</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>În acest caz, ați apăsat o tastă greșită</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Valoarea este în afara intervalului acceptat</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Operațiunea de adaos sau reducere este interzisă</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Operațiunea &apos;STORNO&apos; este imposibilă</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Încercare de stornare a unei tranzacții inexistente</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Încercare de plată înainte de deschiderea bonului</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Încercare de vânzare a unui PLU cu o cantitate mai mare decât stocul</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Comunicare incorectă între casa de marcat și cântarul electronic</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Nume gol</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Memoria fiscală este plină</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Memoria fiscală este aproape plină</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Cod de bare incorect (sumă de control greșită)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Încercare de vânzare sau raport cu cod de bare zero</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Încercare de programare a unui PLU cu cod de bare de tip cântărit</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Încercare de vânzare sau raport cu un cod de bare neprogramat</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Încercare de programare a unui cod de bare deja existent</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Total cod de bare cântărit</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Nume identic</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Negăsit</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Șir SHA1 incorect</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Numele monedei nu este programat</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Antetul nu este programat</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Cotele TVA nu sunt programate</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Cipul nu există</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>Cardul SD nu este gol</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Card SD incorect</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>Card SD - fișierul nu a fost găsit</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>Card SD - fișierul nu poate fi deschis</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>Card SD - nu se poate rescrie</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>Card SD - eroare de scriere</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Parolă incorectă</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Certificatul nu a fost introdus</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Memoria fiscală nu există</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Date incorecte în MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Eroare în înregistrarea MF !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Eroare dimensiune MF !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Dimensiunea MF s-a schimbat !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Necesită date server</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Comanda de sfârșit primită</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Raport zilnic cu aceeași dată</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Depășire min</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Raportul financiar zilnic este plin</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Au trecut peste 24 de ore de la primul bon fără emiterea raportului Z zilnic</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Raportul pe operatori este plin</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Raportul pe PLU este plin</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Depășire raport periodic</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Data curentă depășește data de service</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>JE este plin</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Depășire max</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Este necesar raportul Z periodic</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Emiteți raportul Z zilnic înainte de a executa operațiunea solicitată</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Emiteți raportul Z pe operatori înainte de a executa operațiunea solicitată</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Emiteți raportul Z pe PLU/articole înainte de a executa operațiunea solicitată</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Emiteți raportul Z pe categorii înainte de a executa operațiunea solicitată</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>JE nu este gol</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Este interzisă modificarea valorii acestui câmp</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM inactiv</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>SAM diferit</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM inexistent</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminal: spațiu insuficient</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminal: timp expirat</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminal diferit</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminal: răspuns greșit</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminal: card SIM blocat</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Parolă incorectă</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Efectuați transferul manual înainte de a executa operațiunea solicitată.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminal: card SIM diferit</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminal: comunicare cu serverul</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminal: serverul nu permite</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminal: date incorecte de la server</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>Fișierul FTP există</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Vantor necesar</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Terminalul nu este gol</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminal: comunicare ID operator</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Operațiune interzisă</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Valoare neintrodusă</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Setări FTP incorecte</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>DRAVK aproape atins</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Card SD greșit</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>Card SD schimbat</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Card SD inexistent</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>Card SD plin</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>Card SD gol</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Fără hârtie</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Service anual</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Fără card SIM</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Trimite date la server</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Obține starea aparatului</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Decodifică starea din text</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Format text nevalid al octeților de stare.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Trebuie să fie de tipul</translation>
    </message>
    <message>
        <source>or</source>
        <translation>sau</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Octet de stare 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Octet de stare 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Octet de stare 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Octet de stare 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Octet de stare 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Octet de stare 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Eroare de sintaxă</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Comandă nevalidă</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Data și ora nu sunt setate</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Fără afișaj extern</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Eroare imprimantă</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Eroare generală 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Neutilizat</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Depășire sume</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Comandă interzisă</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Memorie resetată</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervat</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Eroare cuțit</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Parolă greșită</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Fără hârtie</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Hârtie pe terminate</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Fără hârtie (jurnal)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Bon fiscal deschis</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Hârtie pe terminate (jurnal)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Bon nefiscal deschis</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Tipărire activată</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Eroare la scrierea în MF</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Eroare de comunicare</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Înregistrare eronată în MF</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>MF este aproape plină</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>MF este plină</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Eroare generală 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Depășire MF</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Aparatul este fiscalizat</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Cotele TVA sunt setate</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Numerele de serie sunt setate</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Sesiunea de transfer de date a fost deschisă</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Cod de eroare sau depășire</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Obține starea</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Blocat la 24H</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Nenul</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Raport zilnic</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatori</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Limbă (Oprit-rusă/Pornit-kazahă)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>JE schimbat</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Radiere temporară</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Număr SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL server telecom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setează</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Citiți întâi datele cu</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(buton)</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: valoarea este prea lungă pentru o singură comandă (cel mult %2 octeți)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Completare înregistrări service</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Mod service</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Înregistrări libere de păstrat</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Înregistrări libere</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>Înregistrări erori CMOS</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>Rânduri JE</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Stare specială</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Completează înregistrările</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduceți datele în câmpurile obligatorii.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Doriți să completați
JE al aparatului curent</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> și MF</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>Rânduri libere JE</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Rânduri libere</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Citește JE de pe cardul SD</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>După număr</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>După numărul de retur</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>După numărul de bon nefiscal</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>După raport</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>După dată    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Tipul bonurilor</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Bonuri fiscale</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datele așa cum sunt tipărite pe bon.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Format extins</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Date structurate pentru export.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Exportă fișierul JE într-un document      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tip document</translation>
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
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Numele fișierului de ieșire:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Citirea JE din dispozitiv a fost oprită.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>Citirea JE din dispozitiv a eșuat.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>După numărul fiscal</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Doriți să salvați datele citite înainte de oprire?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Așteptați...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Date de intrare invalide</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Datele citite înainte de oprire sunt salvate.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>JE a fost citit cu succes.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Nu s-au găsit bonuri pentru</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru scriere.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Vă rugăm să alegeți una dintre</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru scriere</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Selectat acum: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Încercați să selectați alt folder</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Fișierul %1 există deja.
Doriți să îl suprascrieți?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>Jurnalul electronic a venit fără rândul de sfârșit și poate fi incomplet.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Citește JE de pe cardul SD</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>După numărul documentului</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de la</translation>
    </message>
    <message>
        <source>to</source>
        <translation>până la</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>După numărul raportului Z</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>După data documentului</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Tipul bonurilor</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Bonuri fiscale</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Vânzare</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Rapoarte Z</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Toate bonurile fiscale</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Bonuri de serviciu</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Operațiuni intrare / ieșire numerar</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>Rapoarte X</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Operațiuni de service</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Tipul citirii</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datele așa cum sunt tipărite pe bon.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Format extins</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Date structurate pentru export.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Exportă datele într-un fișier csv</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Locația fișierului de ieșire</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Citește JE de pe cardul SD</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>După număr</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>După dată    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Tipul bonurilor</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Bonuri fiscale</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>Raport MF</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Nefiscale</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Retur</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datele așa cum sunt tipărite pe bon.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Format extins</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Date structurate pentru export.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Citire jurnal electronic (EJT) de pe cardul SD</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>Număr card SD</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapoarte</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>De la numărul:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>Până la numărul:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>De la data:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Până la data:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Total rapoarte:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>După articole</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>După nr. raport</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>Pe perioadă</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>După nume articol</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Nume exact</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Conține numele</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Produse accizabile</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>După cota TVA</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>După nume articol și cota TVA</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Doar rapoarte</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Bonuri fiscale</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Bonuri anulate</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Documente nefiscale</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>După rapoarte</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Datele așa cum sunt tipărite pe bon.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Datele structurate pentru export.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format complet</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>după numărul raportului zilnic</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>După număr</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>după data raportului zilnic</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>După dată    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>după luna raportului zilnic</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>După lună</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Selectați orice dată din luna dorită</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Folder rapoarte</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoiește</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Coloane pe pagină</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>cu tabel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Salvează raportul(ele) în fișier txt pe disc</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Tipărește raportul la imprimanta PC-ului</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Raport periodic din jurnalul electronic</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>LIMITĂ RESETĂRI CMOS DEPĂȘITĂ</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Schimbare monedă</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Nume monedă</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>POZ.</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>NUMĂR</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>SUMĂ</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>NUMĂR CARD</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>NR. ECR ID</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>DE LA RAPORTUL</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>PÂNĂ LA RAPORTUL</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>DE LA DATA</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>PÂNĂ LA DATA</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STARE</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>RULAJ</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru scriere</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Încercați să selectați alt folder</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Introduceți numele articolului!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Puteți face un raport doar pentru o lună anterioară!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduceți datele în câmpurile obligatorii.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Salvarea a eșuat.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Citiți MF înainte de salvare.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Fișierul %1 există deja.
Doriți să îl suprascrieți?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Salvarea MF din aparat a fost oprită.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Salvarea datelor MF din aparat a eșuat.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>Tipărire date jurnal electronic</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagină</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>Tipărire date MF</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Necitit din folderul rapoartelor:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: documentul %2 nu are propriul sfârșit și nu a fost citit.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: o linie a documentului %2 nu are sfârșit, deci documentul nu a fost citit.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 nu este un număr și nu a fost citit.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: textul din afara documentelor nu a fost citit: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: duce în afara folderului rapoartelor și nu a fost citit.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: fișierul nu a putut fi citit sau este mai mare de %2 MB.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informații parametru monedă</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Parametrul de monedă curent</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Parametrul de monedă 0 - lucrează doar cu BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Parametrul de monedă 1 - lucrează doar cu BGN
și tipărește totalul în EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Parametrul de monedă 2 - lucrează doar cu EURO
și tipărește totalul în BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Parametrul de monedă 2 - lucrează doar cu EURO
și tipărește totalul în BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Parametrul de monedă 3
lucrează doar cu EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Curs valutar</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setează</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Trecere de la parametrul 0 la 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Trecere de la parametrul 1 la 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Trecere de la parametrul 1 la 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Trecere de la parametrul 2 la 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Condiția raportului Z</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Raport Z necesar</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Raport Z nenecesar</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Șterge toate datele</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Data ultimului raport Z din MF fără vânzări</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Sigur doriți să schimbați parametrul de monedă
al dispozitivului curent?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Obține info firmware</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Suport pentru modul eShop al dispozitivului</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Suportă modul eShop</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nu este suportat</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Înregistrarea dispozitivului pentru lucru în modul eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Înregistrat pentru lucru în modul eShop</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Neînregistrat</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Versiunea curentă a firmware-ului</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Ultima versiune confirmată a firmware-ului</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru scriere</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Încercați să selectați alt folder</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Fișierul este mai mare decât o memorie fiscală.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Salvarea datelor MF din aparat a eșuat.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduceți datele în câmpurile obligatorii.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Puteți face un raport doar pentru o lună anterioară!</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagină</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Format scurt al raportului periodic</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Format complet al raportului periodic</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>după numărul raportului zilnic</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>după data raportului zilnic</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>după luna raportului zilnic</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Obține raportul din MF</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Golește fereastra</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Salvează raportul(ele) în fișier txt pe disc</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Tipărește raportul la imprimanta PC-ului</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Așteptați...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Se analizează...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>MF a fost citită cu succes.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Citirea MF din aparat a fost oprită.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Citirea MF din aparat a eșuat.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Citiți MF înainte de salvare.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Fișierul %1 există deja.
Doriți să îl suprascrieți?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>MF a fost salvată cu succes.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Salvarea MF din aparat a fost oprită.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Fișierul sursă nu a putut fi analizat: %1 - Eroare %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Pentru această acțiune, aparatul trebuie să fie conectat la PC.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Nu se poate deschide</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Analiza fișierului a fost oprită.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>Datele MF au fost analizate cu succes.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>Raport MF</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>După număr</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>După dată    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>După lună</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>După șablon</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simplu</translation>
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
        <translation>Card SD extern</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Format scurt al raportului.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Raport sumar</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Format detaliat al raportului.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Raport detaliat</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Tipărește datele plăților</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Citește MF</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Se generează raportul</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Citire rapidă (oprire la primul bloc gol)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Citește toată MF</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Format scurt al raportului periodic</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format complet</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Format complet al raportului periodic</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>După număr</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>după numărul raportului zilnic</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>După dată    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>după data raportului zilnic</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>După lună</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>după luna raportului zilnic</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Selectați orice dată din luna dorită</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Obține raportul din MF</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Analizează din fișier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Golește fereastra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Salvează raportul(ele) în fișier txt pe disc</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Tipărește raportul la imprimanta PC-ului</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Coloane pe pagină</translation>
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
        <translation>cu tabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>a fost citit cu succes.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Citirea MF din aparat a fost oprită.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Crearea XML a eșuat.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Citirea MF din aparat a eșuat.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Așteptați...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru scriere</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Selectat acum: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Încercați să selectați alt folder</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Parolă greșită.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Opțiunea </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>funcționează doar dacă</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>este selectat drept criteriu</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Raportul este scris pe cardul SD al dispozitivului.</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Carburanți</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Programează</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preț</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Naphtha</source>
        <translation>Nafta</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Cant. vânz.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Sumă vânz.</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Cant. per.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Sumă per.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Programarea carburanților s-a oprit la rândul %1 din %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Citirea carburanților s-a oprit la carburantul %1 din %2:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalizare</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>71.4357</source>
        <translation>71.4357</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setează</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: introduceți gradele cu cel mult patru zecimale, de exemplu %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Citiți întâi datele cu</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(buton)</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>Setări GPRS</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Protocol de configurare dinamică a gazdelor</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP aparat</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Mască aparat</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Gateway aparat</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Adresă MAC (doar citire)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>APN GPRS</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>Nume punct de acces GPRS</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Număr telefon bancă</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>Utilizator GPRS</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>Parolă GPRS</translation>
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
        <translation>Identificator rețea WiFi (SSID)</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Parolă WiFi</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP server</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port server</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID aparat</translation>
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
        <translation>Doar citire</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Tip interfață</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Volum de date către serverul fiscal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setează</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Nr. primului bon netrimis</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Introduceți datele în câmpurile obligatorii.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Verificați dacă jumperul de service este pus și aparatul este în modul &apos;Service&apos;.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Citiți întâi datele cu</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(buton)</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: valoarea este prea lungă pentru o singură comandă (cel mult %2 octeți)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Obține date GSM</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Identitate internațională a abonatului mobil</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Identitate internațională a abonatului mobil</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Identitate internațională a echipamentului mobil</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Identificator al cardului cu circuit integrat</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>Semnal GSM</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>ID operator GSM</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Apăsați &apos;ST&apos; pe tastatura aparatului după apăsarea butonului</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Încarcă imagine</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Deschide imagine</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Programează imaginea</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Convertește în alb-negru</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Inversează pixelii</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Export în format BIN (384 x 144 pentru KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Nu se poate citi:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Lățime siglă grafică</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Înălțime siglă grafică</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Exportul în %1 a eșuat: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>Exportul în %1 a reușit.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Exportul a reușit.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Încarcă imagine pentru afișajul STM32L031</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Deschide imagine</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Programează imaginea</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Convertește în alb-negru</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Afișează pe afișaj</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Modifică și parametrul de sistem corespunzător.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Implicită</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Inversează pixelii</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Sumă de control greșită</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Imaginea nu a putut fi transformată înainte de trimiterea la casa de marcat.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrare</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Niciun fișier încărcat.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Deschide imagine</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Imaginea nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Imaginea nu este alb-negru.
Apăsați OK pentru a o converti.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Nicio imagine încărcată.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Imaginea nu este alb-negru
Vă rugăm să o convertiți mai întâi.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Lățime: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Înălțime: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Număr de culori: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Octeți pe linie</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Documentul a fost modificat.
Doriți să îl salvați?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Doriți să ieșiți din aplicație?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Compilat la : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Pentru această acțiune, aparatul trebuie să fie conectat la PC.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selectați fișierul</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Nume firmă</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Date supl. firmă</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Stradă</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Clădire</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Apartament</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Localitate</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>Cod poștal</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Oficiu poștal</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Rând adresă</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Antet</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgară</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeană</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiană</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoneană</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Cehă</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Neutilizat</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Valoare liberă</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactiv</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Oprit de utilizator</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Eroare de comunicare</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>LA ALEGERE</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: rândurile %2 și %3 au aceeași cheie &quot;%4&quot;; s-a păstrat doar rândul %3.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Documentul a fost creat pentru alt model (%1, țara %2). Se păstrează setările aparatului conectat.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preț</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Cant. vânz.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Sumă vânz.</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Cant. per.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Sumă per.</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Cant. ret.</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Sumă ret.</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Tranz. unică</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Bonuri ret. vânz.</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Bonuri cumpărare</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Bonuri ret. cump.</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Bonuri vânzare</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Plată</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>UM</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Tip preț</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Nume KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Preț vânzare</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Preț achiz.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Cod de bare</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>Nr. ambalaj</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Dep.</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Categ.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Acciză</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Legătură taxă supl.</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Fanion</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Cant. stoc</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>Cod HS</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Parolă nouă</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Bonuri fiscale</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vânzări</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Reduceri</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Adaosuri</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Stornări</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Avans</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Retur la reclamație</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Retur la eroare</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Retur alt motiv</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Curs față de BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Nr. etichetă NAP</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Folosește rotunjire</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>BULSTAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatar</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Cumpărător</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Adresă - rândul 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Adresă - rândul 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Adresă - rândul 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>CIF de rezervă</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Rândul 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Rândul 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation>D.S.</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Str.</translation>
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
        <translation>ID client</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>Nume client</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Tip ID client (cod TVA la aparatele vechi)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Mobil client (adresă la aparatele vechi)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Cod</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punct zecimal</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Cod alfabetic monedă</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Curs</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Tipărește pe bon</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Bază</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Curs vânzare</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Curs cumpărare</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Procent vânzare</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Procent cumpărare</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stație</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Număr rută</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Din stația</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>Spre stația</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Rută</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Document nou</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Deschide document</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Salvează document</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvează ca</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Citește tot</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Programează tot</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Programează selecția</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Citește selecția</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Citește tabelul</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Programează tabelul</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Rând nou</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Șterge selecția</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Raport zilnic</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Raport periodic</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Raport periodic</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Comandă de test</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Raport PLU</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatori</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Raport MF</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Tipărește info diagnostic</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data și ora</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Obține data și ora</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Raport departamente</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Raport pe departamente</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Încarcă imaginea siglei</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Încarcă sigla în aparat</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Rânduri libere JE</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Obține rânduri libere JE</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Importă coduri PLU</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Exportă coduri PLU</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Citește JE de pe cardul SD</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Raport bonuri (pe client)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Setări țară</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Schimbă cardul SD</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Carburanți</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Citește MF</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Schimbă afișajul imprimantei</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>Setări GPRS</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>Comenzi KTest</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Completare înregistrări service</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Service anual</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Trimite transfer manual</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Informații despre ziua curentă</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Tipărește cotele TVA curente</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Importă clienți</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Exportă clienți</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Obține date GSM</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Dată service</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Verifică parametrii aparatului/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Încarcă imagine pentru afișajul STM32L031</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Dispozitive cu setări Bluetooth</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Obține info firmware</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL server telecom</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo vânzări NAP</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Repornește aplicația cu drepturi de administrator</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Importă parametri GPRS</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Exportă parametri GPRS</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Arată folderul fișierelor jurnal</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Info cod QR client</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informații parametru monedă</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Setări server NCT / setări proxy</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Geolocalizare</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Parametri sistem</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departamente</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>Coduri PLU</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Rânduri siglă</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Grupe TVA</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Plăți</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Ambalaje</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienți</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Rânduri comentariu</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Unități de măsură</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Taxe suplimentare</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Monede</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rute</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stații</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Prețuri rute</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Info parcare</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Parametri de comunicare</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>De la numărul</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>Până la numărul</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Citește intervalul</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Programează intervalul</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Date exacte</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Conține datele</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Verifică dublurile codurilor de bare.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Verifică coduri</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Poate fi necesară montarea jumperului de service</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Resetează parolele</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citește</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programează</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Citește toate cele 10000 de stații</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapoarte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Document
nou</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Creează un document nou</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Deschide
document</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Deschide un document existent</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Salvează
document</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Salvează un document</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Salvează cu alt nume</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Ieșire din aplicație</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Importă parametrii de comunicare</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Exportă parametrii de comunicare</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Rând
nou</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Citește
tabelul</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Programează
tabelul</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Citește
tot</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Programează
tot</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Șterge
selecția</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Obține starea aparatului</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Obține starea
aparatului</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Setări GPRS</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Schimbă cardul SD</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Taxe de comision</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>CIF/CNP</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Citește stațiile din interval</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Șterge codurile PLU selectate</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Schimbă imaginea PLU-ului selectat</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Șterge datele cumpărătorului selectat</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Schimbă prețul codurilor PLU selectate</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Șterge moneda selectată</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Reinițializează monedele</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Șterge datele rutei selectate</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Șterge datele tuturor rutelor</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Șterge datele stației selectate</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Șterge datele tuturor stațiilor</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Catalogul de produse nu este disponibil</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Citește de pe server</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Verificați dacă jumperul de service este pus și aparatul este în modul &apos;Service&apos;.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>secunde trecute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Fișiere de tipul</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Se caută aparate cunoscute..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>Pentru această acțiune, la PC trebuie să fie conectată o imprimantă.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Taxă de comision</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Grupă TVA</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>FISCAL</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>Legătură PLU</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>Au apărut erori la citire:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>Au apărut erori la programare:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Doriți să programați toate datele în aparat?
(Datele anterioare vor fi înlocuite cu datele din tabelele curente)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Programarea unui singur rând nu este permisă.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Cod de bare duplicat</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>S-au găsit %1 coduri de bare duplicate din %2.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Intrările duplicate au fost selectate în tabel.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Nu s-a găsit niciun cod de bare duplicat printre cele %1 PLU-uri din tabel.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Doriți să reinițializați datele tuturor monedelor?
(Datele scrise anterior vor fi înlocuite cu cele implicite)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Monedele au fost reinițializate cu succes.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Eroare la </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Doriți să închideți documentul curent?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Subsol</translation>
    </message>
    <message>
        <source>done</source>
        <translation>efectuat</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>efectuat parțial</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>neefectuat</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Rândul %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Rândul %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: datele sunt prea lungi pentru o singură comandă (cel mult %2 octeți)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; înregistrarea rămâne sub vechiul număr %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; reprogramarea sub vechiul număr %1 a eșuat:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Rețineți că textul introdus pentru &apos;Subsol&apos;</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>va fi tipărit încadrat de &apos;# &apos; &apos; #&apos;</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>De exemplu</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>      Vă mai așteptăm!      </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>va fi tipărit:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Depozitul de secrete al sistemului nu poate fi accesat: cheia API și parola proxy sunt păstrate doar pentru această sesiune și nu sunt salvate.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Document deschis</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Salvează baza de date</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Deschide o bază de date existentă</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Fișiere bază de date (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Fișiere XML (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Salvarea în %1 înlocuiește aceste tabele, care nu au fost citite din el; conținutul lor se pierde:
%2

Salvați oricum?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Se salvează documentul</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Document salvat</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Aceste tabele din %1 nu au fost citite; filele lor rămân goale:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Se exportă...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Se importă...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Parametrii</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Programare parametri sistem</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Departamentele</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Programare departamente</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>Codurile PLU</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>Programare coduri PLU</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Operatorii</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Programare operatori</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Programare rânduri</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Taxele</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Programare grupe TVA</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Plățile</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Programare plăți</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Ambalajele</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Programare ambalaje</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Datele cumpărătorilor</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Programare date cumpărători</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Programare monede</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>Tabelul codurilor PLU este gol.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Tabelul clienților este gol.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Tabelul parametrilor de comunicare este gol.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru scriere.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>Rândul %1, coloana %2 (%3) conține caracterul U+%4, care nu poate apărea într-un fișier XML. Nu s-a exportat nimic.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Fișierul %1 nu a putut fi deschis pentru citire.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>Fișierul %1 nu este un fișier de tabel.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>Fișierul %1 nu este un XML corect format (rândul %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Importul s-a oprit la rândul %1: rândul este gol.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Baza de date nu poate fi deschisă</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: nu este un tabel</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: alte coloane decât cele scrise de acest program (fișier din altă versiune)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Salvare anulată; fișierul nu a fost modificat.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selectați folderul</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Căutarea în catalogul de produse a eșuat</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Citire</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programare</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Neprogramate, pentru ca aparatul să păstreze ce conține:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>&apos;Programează tot&apos; a fost anulat:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>&apos;Citește tot&apos; a fost anulat:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Neprogramat - citirea sa a eșuat</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Neprogramat - citirea tabelului s-a oprit înainte de sfârșit</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Neprogramat - nu a fost citit niciodată din aparat</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Citire parametri sistem</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Citire departamente</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Citire operatori</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Citire rânduri</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Citire grupe TVA</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Citire plăți</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Citire ambalaje</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Citire date cumpărători</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>Citire coduri PLU</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Citire monede</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>Nr. de ordine al AMEF în magazin</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Introduceți 2 cifre (implicit 01). Valori posibile: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - protocol &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - rezervat</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - protocol &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Programare automată a raportului Z zilnic</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Ora și minutele pentru raportul Z zilnic automat (implicit 0000). Cu valoarea 0000 și bonuri tipărite, la 23:59:59 în ziua ultimului bon, casa de marcat va scrie un raport financiar zilnic complet în JE și în MF și va genera un document pentru acesta. Cu valoarea 1705 și bonuri tipărite, la 17:05 în ziua ultimului bon, casa de marcat va scrie un raport financiar zilnic complet în JE și în MF și va genera un document pentru acesta.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Neutilizat.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Se programează..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Se citește..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>Rândul %1, coloana %2 (%3) conține caracterul U+%4, care nu poate apărea într-un fișier CSV. Nu s-a exportat nimic.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>întrerupt de o eroare de comunicație:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>nimic nu a fost citit din aparat</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Număr aparat</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Tip document</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Număr document</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Data/ora documentului</translation>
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
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Valoare totală</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Nr. factură</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>EIK destinatar</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Numărul bonului returnat</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Numărul facturii returnate</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Motivul returului</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Se încearcă exportul unor date goale.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>Fișierul %1 nu poate fi scris.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>Salvare fișier jurnal electronic</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Fișiere BIN (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Fișiere imagine (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Salvează fișier BIN</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Reporniți programul acum pentru a lucra cu %1?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Programul continuă cu %1; următoarea pornire oferă %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n eroare</numerusform>
            <numerusform>%n erori</numerusform>
            <numerusform>%n de erori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n rând a cărui citire a eșuat</numerusform>
            <numerusform>%n rânduri a căror citire a eșuat</numerusform>
            <numerusform>%n de rânduri a căror citire a eșuat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n rând al unei citiri oprite înainte de sfârșitul tabelului</numerusform>
            <numerusform>%n rânduri ale unei citiri oprite înainte de sfârșitul tabelului</numerusform>
            <numerusform>%n de rânduri ale unei citiri oprite înainte de sfârșitul tabelului</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n rând care nu a fost citit niciodată din aparat</numerusform>
            <numerusform>%n rânduri care nu au fost citite niciodată din aparat</numerusform>
            <numerusform>%n de rânduri care nu au fost citite niciodată din aparat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n rând fără parola operatorului</numerusform>
            <numerusform>%n rânduri fără parola operatorului</numerusform>
            <numerusform>%n de rânduri fără parola operatorului</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>Vizualizare copii JE</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Programul continuă cu %1; următoarea pornire deschide %2 fără să întrebe.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>Antetul fișierului %1 nu are coloana „%2” pe locul %3: o coloană lipsește sau nu este la locul ei. Nu s-a importat nimic.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatori</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tip raport</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Raport X</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Citește în fișier</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Format scurt al raportului.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format scurt</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Format complet al raportului.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format complet</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
        <translation>Introduceți parola</translation>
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
        <translation>Raport periodic pe departamente</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Tip raport</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Raport X</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
        <translation>Tipărește informații de diagnostic</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Schimbă afișajul imprimantei</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Tip afișaj</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Afișaj 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - fără jumper !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - poziția 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - fără jumper !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Afișaj 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - poziția 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - poziția 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - nu există</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Afișaj STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>Pentru a nu deteriora imprimanta sau afișajul,&lt;br&gt;înainte de a programa imprimanta pentru noul afișaj, deconectați afișajul actual !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Parametru de sistem</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Parametrii de sistem nu au putut fi modificați: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>Lungimea %1 a datelor parametrului de sistem %2 nu corespunde lungimii specificate de %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pentru</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Placa de alimentare JP102 - poziția 1-2 (dinspre USB)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Placa de alimentare JP102 - poziția 2-3 (dinspre mufa DC)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Schimbarea afișajului s-a încheiat cu succes.

Verificați din nou jumperii,
reporniți imprimanta
și conectați noul afișaj.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Dimensiunea afișajului %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Caracterele afișajului de la %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Citirea parametrului de sistem %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Scrierea parametrului de sistem %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Parametrii de sistem au fost scriși.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Nu toți parametrii de sistem au fost scriși.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Schimbarea afișajului nu a fost finalizată:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Selectați fișierul</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Caută în:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nume fișier:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fișiere de tipul:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dosar:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dosarul părinte</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Creare dosar nou</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vizualizare listă</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vizualizare detaliată</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschidere</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvare</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Alegere</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Găsire dosar</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dosare</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Dosar &amp;nou</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Redenumire</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ș&amp;tergere</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afișare fișiere &amp;ascunse</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locuri recente</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Mergi la dosarul părinte</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Creare dosar nou</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Comutare la vizualizarea listă</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Comutare la vizualizarea detaliată</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bară laterală</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista locurilor și a semnelor de carte</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 există deja.
Doriți să fie înlocuit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sigur doriți să ștergeți „%1”?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fișierul nu a fost găsit.
Verificați dacă numele fișierului este corect.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Dosarul nu a fost găsit.
Verificați dacă numele dosarului este corect.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Mărime</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modificării</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Computerul meu</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacere</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Tăiere</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiere</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare tot</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Fișiere BIN (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selectați folderul</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Fișiere de tipul</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Afișare detalii...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ascundere detalii...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>retur</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;NUMERAR&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;CEC&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;cupon&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;cu cupoane externe&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;pe ambalaj&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;serviciu intern&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;pentru daune&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;cu carduri de credit / debit&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;prin transfer bancar&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;NHIF&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;rezervat 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Zona 0 - plăți doar în BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> ÎN BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Zona 1 - plăți doar în BGN, totalurile se tipăresc în EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Zona 2 - plăți doar în EURO, totalurile se tipăresc în BGN (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> ÎN EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Zona 2 - plăți doar în EURO, totalurile se tipăresc în BGN (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Zona 3 - plăți doar în EURO</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Data este anterioară datei documentului precedent</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Rulaj total</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Rulaj</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>produse macedonene</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Rulaj total retur</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Retur</translation>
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
        <translation>Rulaj total uleiuri minerale</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Cantitate totală uleiuri minerale</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Bon fiscal</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Se prelucrează datele citite...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Raport X</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Bon de serviciu</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Raport MF</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Eroare CMOS</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Sumă introdusă sau scoasă</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Copie bon</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Date către NAP</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Vânzare</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Retur - reclamație</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Retur - greșeala operatorului</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Retur - alt motiv</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvare toate</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Da la &amp;toate</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;u la toate</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandon</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncercare</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunțare</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetare</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restabilire implicite</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacere</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Tăiere</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiere</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectare tot</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Date invalide pentru codul Data Matrix. Lungime: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Date invalide pentru codul QR. Lungime: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Date de intrare invalide</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Citirea JE din dispozitiv a fost oprită.</translation>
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
        <translation>Nu există date în dispozitiv pentru bonul</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Bonul nu a putut fi salvat ca imagine</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo vânzări NAP</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vânzări</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Locație fișier de ieșire:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tipărește pe aparat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vinde</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Plăcintă cu mere</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Pâine</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Tort</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Bomboană</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Cafea</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Înghețată</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Suc</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Zâmbet</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Ceai</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Jucărie</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Bonul fiscal este încă deschis în dispozitiv.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Suportă modul eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Înregistrat pentru lucru în modul eShop</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Bonul fiscal nu este deschis</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Prețul articolului nu a fost găsit</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Bonul fiscal nu este închis</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Date de intrare invalide</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Citirea JE din dispozitiv a fost oprită.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>răspuns</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Comanda nu a putut fi interpretată</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Folosiți valori de la %1 la 254 sau de la 0x%2 la 0xFE</translation>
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
        <translation>Nou</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importă</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Rând nou</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Încarcă un șablon de exemplu cu comenzi de avans rând</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Oprire la prima eroare</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Întârziere între comenzi</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Întârziere între comenzile succesive din tabel (0 până la 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Repetă tot / întârziere de repetare</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Repetă toate comenzile din tabel</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Întârziere înainte de repetarea tuturor comenzilor din tabel (0 până la 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comandă</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>Fișier KTest deschis</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Doriți să închideți documentul curent?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>Fișierul KTest nu a putut fi citit</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>Fișierul KTest nu a putut fi scris</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>Fișier KTest salvat</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Comenzi suplimentare</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - repetă comenzile până la END LOOP de atâtea ori câte indică Data</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - sfârșitul comenzilor repetate</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - așteaptă atâtea milisecunde câte indică Data</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - oprire</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Simboluri speciale în Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - orice octet de la 0x01 la 0xFF în două cifre hexazecimale, de ex. \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Portul dispozitivului nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>Conținutul fișierului KTest s-a schimbat.
Doriți să salvați modificările înainte de ieșire?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Deschiderea a fost oprită; rânduri citite: %1. Restul fișierului nu este în tabel</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Schimbă cardul SD</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Schimbare din cauza deteriorării vechiului JE</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modificare</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Setări server NCT / setări proxy</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>La salvarea PLU-urilor, citește denumirile de pe serverul NCT</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Folosirea serviciilor serverului NCT</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresă server</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Folosește cheie API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Cheie API</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Folosește proxy</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>IP server proxy</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>De exemplu: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>De exemplu: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Proxy cu autentificare</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Utilizator proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Parolă proxy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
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
        <translation>Număr aparat</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Nr. MF</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Cod TVA</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versiune firmware</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Modificare firmware</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Sumă de control firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Lungime rând imprimantă</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Lungime rând comentariu</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Lungime nume</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Lungime nume plăți</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Număr departamente</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Număr coduri PLU</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Număr operatori</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Număr taxe</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>Prima taxă este editabilă</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Prima taxă needitabilă</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Număr plăți</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Număr carburanți</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Lățime siglă grafică</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Înălțime siglă grafică</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Nu face nimic</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Dialog setări</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Setări aparat</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nume aparat</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Țară</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Calculează suma de control</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Setări de comunicare</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port de comunicare</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Port de comunicare Bluetooth</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Viteză (baud)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Model OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Alte setări</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Limba programului</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Repornește ca administrator</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Citește din aparat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Fiscalizat</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Nefiscalizat</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Nr. înreg.</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>PIN furnizor</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Alegeți &apos;Port de comunicare&apos; și &apos;Viteză (baud)&apos;, apoi apăsați butonul &apos;Citește din aparat&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Selectați modelul (numele aparatului).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Selectați portul COM.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Conectare la</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Portul COM selectat (%1) nu este activ sau nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Conectat la</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Nu răspunde</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Aparatul nu acceptă datele trimise de PC (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Model nerecunoscut pentru %1 %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>Bonul fiscal anterior nu este închis.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Anulează bon</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Bonul nefiscal anterior nu este închis.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Închide bonul</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Eroare la citirea din aparat.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Țara aparatului diferă de
țara specificată în aplicație.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Aleasă în aplicație: %1
Raportată de aparat: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Info cod QR client</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Tipărește codul QR pentru client (parametrul de sistem 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Linie de comentariu la început</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Câmpuri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Linie de comentariu la sfârșit</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obține</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setează</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Număr aparat</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Număr document</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Data și ora documentului</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vânzări</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Suma totală</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Reducere totală</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Adaos total</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Număr departament</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>Număr PLU</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Textul/denumirea vânzării</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantitate</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preț</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Sumă (cantitate x preț)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Grupă TVA</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Vă rugăm să selectați un rând pentru butonul</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Există deja câmpul</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>în șablon</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Câmpul</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>trebuie să fie mereu la începutul șablonului</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>trebuie să fie mereu la sfârșitul șablonului</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Aparatul nu acceptă această comandă.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Citiți întâi datele cu</translation>
    </message>
    <message>
        <source>button</source>
        <translation>(buton)</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: valoarea este prea lungă pentru o singură comandă (cel mult %2 octeți)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>NUMERAR</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>CEC</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>cupon</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>cu cupoane externe</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>pe ambalaj</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>serviciu intern</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>pentru daune</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>cu carduri de credit / debit</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>prin transfer bancar</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>NHIF</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>rezervat 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>implicit</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fix</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minim</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maxim</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>Neutilizat</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Valoare liberă</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Încercare</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Doriți să așteptați mai mult?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Operațiunea a eșuat</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Programarea datelor în memoria fiscală a eșuat</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Eroare comunicare</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Oprit de utilizator</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Eroare de analiză</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Eroare de analiză (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>Lipsește &apos;P&apos; din răspunsul aparatului</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Eroare de introducere</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Comanda nu este permisă în modul curent - intrați în modul potrivit (imprimantă fiscală, service, PC sau altul)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Fără departament</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Eroare SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Programarea siglei a eșuat</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Eroare I/O fișier</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Nu răspunde</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Număr maxim de trimiteri</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Operațiunea anterioară încă rulează</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> Port de comunicare eliminat</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Aparatul nu acceptă datele trimise de PC (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Eroare de analiză (altă comandă în răspuns)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Eroare de analiză (altă secvență în răspuns)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Eroare la analiza octeților de stare</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. Nu mai sunt înregistrări libere în MF.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> Nu se poate începe sesiunea în starea curentă a aparatului</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Răspuns gol</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>Se citește denumirea PLU de pe server...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Eroare de analiză - introduceți stația</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Eroare de analiză - introduceți numele PLU</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Eroare de analiză - s-au găsit date nepermise</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Omis - câmp gol</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Eroare de aplicație</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Eroare de analiză - introduceți prețul în numere întregi</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> Pentru a modifica datele operatorului, trebuie introdusă parola curentă/veche a operatorului</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Parolă de service greșită</translation>
    </message>
    <message>
        <source>other</source>
        <translation>altul</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Dispozitivul de comunicare nu a putut fi deschis: %1 - Eroare %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Dispozitivul de comunicare nu a putut fi configurat: %1 - Eroare %2 (%3).</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Rând nou</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Programează selecția</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Citește selecția</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Programează tabelul</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Citește tabelul</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Decodifică starea</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
