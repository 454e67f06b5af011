<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Jahreswartung</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Freie Datensätze</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Datum der letzten Jahreswartung</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Sonderstatus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Möchten Sie die jährliche Wartung
für das aktuelle Gerät erneuern?</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>PLU-Bericht</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Berichtstyp</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Alle programmierten PLU-Codes drucken</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Alle programmierten nicht steuerpflichtigen PLU-Codes drucken</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Alle verkauften nicht steuerpflichtigen PLU-Codes drucken</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Alle nicht verkauften PLU-Codes drucken</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Kurzformat des Berichts</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Vollformat des Berichts</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Geräte mit Bluetooth-Einstellungen</translation>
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
        <translation>Barcodescanner</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Kommunikationstest</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Abfrage des Terminalstatus&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;oder des Status und der Parameter&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;einer zuvor ausgeführten Zahlung.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Letzte Transaktion abschließen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Mit dieser Methode wird ein Abrechnungs- und&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Belegvorgang im Terminal gestartet.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Jede erfolgreich autorisierte Transaktion&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;muss mit dieser Methode abgeschlossen werden.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sendet der Aufrufer eine neue Kaufanfrage,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;bevor die letzte Transaktion abgeschlossen ist,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;gibt das Terminal einen Fehler zurück.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Letzte Transaktion abbrechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Mit dieser Methode wird&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;eine automatische Stornierung&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;im Terminal gestartet. Die Methode&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;ist für die letzte erfolgreich autorisierte&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Transaktion anwendbar, die nicht abgeschlossen wurde.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Protokolldatei senden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Senden einer Protokolldatei&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;vom Terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an den myPOS-Server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Wenn Sie mehr als eine Zahlung mit dem Protokoll &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; verwenden möchten, können Sie auf der Registerkarte &lt;span style=&quot; font-weight:700;&quot;&gt;Zahlungen&lt;/span&gt; eine weitere programmieren. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Der Zahlungsname muss mit &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;&lt;/span&gt; beginnen.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Zum Beispiel: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, mit &apos;Tag-Nr. für NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - Kredit-/Debitkarten&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Waage BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Waage Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Waage CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC-Adresse (schreibgeschützt)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>Dieses Gerät hat keine Bluetooth-Peripherieeinstellungen.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>mit Zahlung verknüpft</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>Zahlung wird geändert in &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Eine %1-Zahlung wird an der von Ihnen gewählten Position programmiert.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Eine %1-Zahlung wurde an der von Ihnen gewählten Position programmiert.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>%1 %2-Zahlungen wurden programmiert.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Zahlung %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Tag-Nr. für NAP</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Wählen Sie &apos;%1&apos; oder &apos;%2&apos; für &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Bitte wählen Sie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Bitte wählen Sie die zu überschreibende Zahlung</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Bitte zuerst lesen</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>Die MAC-Adresse besteht nur aus Hexadezimalziffern, höchstens 12.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Freier Wert</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Datensatz mit falscher CRC</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Steuer-Identifikationsnummer</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Tagesbericht &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-Fehler</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Änderung der Steuersätze</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Änderung des Dezimalpunkts</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Änderung der Kopfzeilen</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Fiskalspeicher getrennt</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Drucker getrennt</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>SD-Karten-Fehler</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>Fiskalspeicher-ID</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Zusatzdaten</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Ende der FM-Nutzung</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Änderung der CID der SD-Karte</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>Terminaldaten-ID</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>SW-Änderung</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Befehl END empfangen</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Währungsänderung</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Für diese Aktion muss das Gerät mit dem PC verbunden sein.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Unbekannte Daten</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Datensatz mit falscher Länge</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Datensatz mit falschem Typ</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Belegzähler</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>fiskal</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Gesamtbelegzähler</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Nullstellungszähler</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Nullstellungszähler gesamt</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Gesamtumsatz</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Rundung Gesamtumsatz Verkauf</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Rundung Gesamtumsatz Erstattung</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabatte</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Aufschläge</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Einzahlung (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Auszahlung (PO)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Summe &apos;BAR&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Nicht ausgewertete Daten</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Gesamtumsatz Steuergruppen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Umsatz Steuergruppe</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>MwSt.-Steuergruppe</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Aktuelle EJT-Nummer</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Feste Position</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Kopfzeilennummer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>des Auftretens</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>der Behebung</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD-Passwort</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Z-Berichtszähler </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Beleg-Nr.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>FD-Nummer</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>FM-Nummer</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID-Code</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Reg.-Nr.</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>MwSt.-Typ</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Beschädigter Datensatz</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>EIK laut BULSTAT</translation>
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
        <translation>Servicenummer</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>FM-Überlauf</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Eigentümerwechsel</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Registrierung beendet</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Verschrottung</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Beschädigung des FM, die das Auslesen verhindert</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Fehlerhafter Datensatz im FM</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Fehler bei der Inbetriebnahme</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>Nach Abschluss der Feldtests</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Vorübergehende Einstellung der Tätigkeit</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>FD-Nummer</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>FM-Nummer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>EIK</source>
        <translation>EIK</translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation>EIK-Typ</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Feste Position</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Kopfzeilennummer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Datum des Auftretens</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Datum der Behebung</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Änderungsgrund</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD-Passwort</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Tagesbericht &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Zusatzdaten</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Steuer-Identifikationsnummer</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-Fehler</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Änderung der Steuersätze</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Änderung des Dezimalpunkts</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Änderung der Kopfzeilen</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Fiskalspeicher getrennt</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Drucker getrennt</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>SD-Karten-Fehler</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>Fiskalspeicher-ID</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Ende der FM-Nutzung</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Änderung der CID der SD-Karte</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>Terminaldaten-ID</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>SW-Änderung</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Änderung des Währungsparameters</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Umsatz Steuergruppe</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Betrag Umsatz Steuergruppe</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Aktuelle EJT-Nummer</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Ungültige Daten</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Gesamtumsatz</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Erstattung - Reklamation</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Erstattung - Bedienerfehler</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Erstattung - anderer Grund</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>über den Betrag von</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Umsatz Erstattungen</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabatte</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Aufschläge</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Einzahlung (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Auszahlung (PO)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Nicht ausgewertete Daten</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Gesamtumsatz Steuergruppen</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>GESAMTBERICHT</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Die Summen sind nicht umgerechnet: der Wechselkurs ist 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Keine Zusatzdaten an Adresse</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Beschreibung des aktuellen Währungsparameters</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Wechselkurs der Währung</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Die Summen sind nicht umgerechnet: der Datensatz ist beschädigt</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Registrierungscode des Geräts</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Steuer-Identifikationsnummer</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Tagesbericht &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-Fehler</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Änderung der Steuersätze</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Jahreswartung</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Befehl END empfangen</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Datensatz mit falscher CRC</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Datensatz mit falscher Länge</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Datensatz mit falschem Typ</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Unbekannte Daten</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>VERKÄUFE</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>ERSTATTUNG VERKÄUFE</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>EINKÄUFE</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>ERSTATTUNG EINKÄUFE</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>FD-Nummer</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Steuer-Identifikationsnummer</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Reg.-Nr.</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Passwort der Steuerbehörde</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Feste Position</translation>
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
        <translation>CMOS-Fehler</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Änderung der Steuersätze</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Änderung des Dezimalpunkts</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Änderung der CID der SD-Karte</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>SD-Passwort</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>MwSt.-Korrektur</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Tagesbericht &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Eingezahlter Betrag</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Ausgezahlter Betrag</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Nicht rücksetzbarer Betrag</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Feste Position</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Kopfzeilennummer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>SD-Passwort</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Steuer-Identifikationsnummer</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Tagesbericht &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-Fehler</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Änderung der Steuersätze</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Änderung des Dezimalpunkts</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Änderung der Steuernummer</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Änderung der CID der SD-Karte</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>Terminaldaten-ID</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Ende der FM-Nutzung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>FD-Nummer</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>FM-Nummer</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID-Code</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Feste Position</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Z-Berichtszähler</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Gesamtzähler der Fiskalbelege</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Gesamtzähler der Erstattungsbelege</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Fiskalbelege im Bericht / Gesamtzähler</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Erstattungsbelege im Bericht / Gesamtzähler</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>CMOS-Zähler im Bericht / Gesamtzähler</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Gesamtumsatz</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>gerundet</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Gesamtumsatz bar</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Gesamtumsatz andere Zahlungen</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Gesamtumsatz Erstattungen</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Tagesbericht &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation>RAPORT FISKALNY DOBOWY</translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation>Datum Verkaufsbeginn</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Datum Verkaufsende</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Umsatz Steuergruppe </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Umsatz steuerfreie Gruppe</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Summe Steuergruppen (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Gesamtumsatz Steuergruppen (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>CMOS-Zähler</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Programmänderungen</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>Anzahl Stornos</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Summe Stornos</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Verkaufsbelege</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Währungsname</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Summe Steuergruppe</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Datensatz mit falscher Länge</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Datensatz mit falschem Typ</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Datensatz mit falscher CRC</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Unbekannte Daten</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Das Abbild des Fiskalspeichers kann nicht gelesen werden: es ist zu kurz oder kein Hexadezimaltext.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Periodenbericht aus FM</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>KUMULIERT</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>FD-Nummer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Steuer-Identifikationsnummer</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Feste Position</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-Fehler</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>LIMIT DER CMOS-NULLSTELLUNGEN ÜBERSCHRITTEN</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Änderung der Steuersätze</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Ende der FM-Nutzung</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>ENDE DER FM-DATENSÄTZE</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Änderung der CID der SD-Karte</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>erzwungener Abschluss</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Tagesbericht &apos;Z&apos; - erste Nummer</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Tagesbericht &apos;Z&apos; - letzte Nummer</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Tagesbericht &apos;Z&apos; - erstes Datum</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Tagesbericht &apos;Z&apos; - letztes Datum</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>GESCHLOSSEN</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>GRUND DER SCHLIESSUNG</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>SW-Änderung</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Währungsänderung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>GESAMTBERICHT</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>PERIODISCH</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>MONATLICH</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>IM MONAT</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>Keine Datensätze für den gewählten Zeitraum gefunden</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Keine Datensätze für die gewählten Berichtsnummern gefunden</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Im Speicher fehlende Tagesberichte</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Beschädigter Tagesbericht, nicht in den Summen</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Beschädigte Tagesberichte, nicht in den Summen</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>unbekannter Datensatztyp</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Anfangsdatensatz</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Registrierungscode des Geräts</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Feste Position</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Kopfzeilennummer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Tagesbericht &apos;Z&apos;</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Dateispeicherort</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Datei %1 konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Versuchen Sie, einen anderen Ordner zu wählen</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Die Datei kann nicht geöffnet werden: %1. Fehler %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>%1 von %2 Bytes der Datei %3 gelesen.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Belegbericht (nach Kunde)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Zeitraum wählen</translation>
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
        <translation>Steuernr. Kunde</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Lesen erw.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Belegsumme</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Rabatt/Aufschlag</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>StNr.</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>PLU-Name</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>PLU-Menge</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Zusatzdaten eingeben</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Aktionscode</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Kontrollcode</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Servicecode</translation>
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
        <translation>Testbefehl</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Befehlscode</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Befehlsdaten</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Letzten Befehl erneut senden (mit derselben Sequenznummer)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Beim Lesen des QR-Codes mit Befehl 116 / 0x74 den ganzen Beleg zeigen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Ablageort der Datei des letzten Belegs (nur für Befehl 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Gesendete Daten hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Antwortdaten</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Antwortdaten hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Ungültige Eingabedaten</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Werte von %1 bis 254 oder 0x%2 bis 0xFE verwenden</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Firma und Land wählen</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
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
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Berichtstyp</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>PLU-Codes drucken</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Bedienerdaten speichern</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Kurzformat des Berichts</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Summendruck</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Vollformat des Berichts</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Detaildruck</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Tage mit Warnung vor der Sperre des Geräts</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Nach dem Servicedatum sperren</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Servicepasswort</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Servicedatum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Ungültiger Wert oder nicht gesetzt</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Das Lesen hat nicht alle Felder gelesen: Geben Sie jedes ein, um sie zu setzen.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Informationen zum aktuellen Tag</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Letzter Z-Datensatz</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Nächste Dokument-Nr.</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Nächste Rechnungs-Nr.</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Datum der letzten Jahreswartung</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Summe Zahlung</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>DepartmentDelegate</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation>Warengruppenbericht</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Berichtstyp</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Perioden-Z-Bericht</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Perioden-X-Bericht</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Alle Warengruppen drucken</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Kurzformat des Berichts.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Vollformat des Berichts.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Dieser Vorgang führt zu einem Überlauf</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Falsche Steuerzuordnung</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Sie sind nicht berechtigt, weitere Transaktionen in diesem Beleg auszuführen</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Sie sind nicht berechtigt, weitere Zahlungen in diesem Beleg auszuführen</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Versuch einer Verkaufsbuchung mit Betrag null</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Versuch einer Verkaufsbuchung nach Beginn der Zahlung</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Sie sind für den gewählten Vorgang nicht berechtigt</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Steuerzuordnung deaktiviert</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Rechnungsnummer unbegrenzt</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Falsches Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Es wurde mehr als ein Dezimalpunkt eingegeben</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Zu viele Plus-/Minuszeichen</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Plus-/Minuszeichen an falscher Position</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Falsches Zeichen - zum Beispiel ein Barcode, der nicht nur Ziffern enthält</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Mehr Nachkommastellen als zulässig</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Es wurden mehr Zeichen als zulässig eingegeben</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Versuch, den Verkaufsmodus zu verlassen, während ein Fiskalbeleg offen ist, aber keine Zahlung erfolgt ist</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>In diesem Fall wurde die falsche Taste gedrückt</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Der Wert liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Aufschlag oder Rabatt ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Vorgang &apos;STORNO&apos; ist nicht möglich</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Versuch eines Tiefenstornos für eine nicht vorhandene Transaktion</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Versuch einer Zahlung, bevor der Beleg geöffnet ist</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Versuch, eine PLU in einer größeren Menge als ihrem Bestand zu verkaufen</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Fehlerhafte Kommunikation zwischen Kasse und elektronischer Waage</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Leerer Name</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Der Fiskalspeicher ist voll</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Der Fiskalspeicher ist fast voll</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Falscher Barcode (falsche Prüfsumme)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Versuch einer Verkaufsbuchung oder eines Berichts mit Barcode null</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Versuch, eine PLU mit einem Gewichtsbarcode zu programmieren</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Versuch eines Verkaufs oder Berichts mit nicht programmiertem Barcode</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Versuch, einen bereits vorhandenen Barcode zu programmieren</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Summe Gewichtsbarcode</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Gleicher Name</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Falsche SHA1-Zeichenfolge</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Währungsname nicht programmiert</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Kopfzeilen nicht programmiert</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Steuersätze nicht programmiert</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Chip nicht vorhanden</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD-Karte nicht leer</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Falsche SD-Karte</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD-Karte - Datei nicht gefunden</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD-Karte - Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD-Karte - Überschreiben nicht möglich</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD-Karte - Schreibfehler</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Zertifikat nicht eingegeben</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Fiskalspeicher nicht vorhanden</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Falsche Daten im FM !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Fehler im FM-Datensatz !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Fehler FM-Größe !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! FM-Größe geändert !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Serverdaten erforderlich</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Endebefehl empfangen</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Tagesbericht mit gleichem Datum</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Überlauf min.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Der tägliche Finanzbericht ist übergelaufen</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Mehr als 24 Stunden seit dem ersten Beleg ohne Tages-Z-Bericht</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Der Bedienerbericht ist übergelaufen</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Der PLU-Bericht ist übergelaufen</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Überlauf des Periodenberichts</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Das aktuelle Datum liegt nach dem Servicedatum</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>Das EJT ist übergelaufen</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Überlauf max.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Perioden-Z-Bericht erforderlich</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Vor dem angeforderten Vorgang muss ein Tages-Z-Bericht erstellt werden</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Vor dem angeforderten Vorgang muss ein Z-Bericht nach Bedienern erstellt werden</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Vor dem angeforderten Vorgang muss ein Z-Bericht nach PLU/Artikeln erstellt werden</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Vor dem angeforderten Vorgang muss ein Z-Bericht nach Kategorien erstellt werden</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>EJT nicht leer</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Der Wert dieses Feldes darf nicht geändert werden</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM nicht aktiv</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>Anderes SAM</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM nicht vorhanden</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminal - nicht genug Speicherplatz</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminal - Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminal - anderes Terminal</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminal - falsche Antwort</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminal - SIM-Karte gesperrt</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Vor dem angeforderten Vorgang muss eine manuelle Übertragung erfolgen.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminal - andere SIM-Karte</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminal - Serverkommunikation</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminal - keine Servererlaubnis</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminal - falsche Serverdaten</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP-Datei vorhanden</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Vantor erforderlich</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Terminal ist nicht leer</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminal - Kommunikation Bediener-ID</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Wert nicht eingegeben</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Falsche FTP-Einstellungen</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>DRAVK steht bevor</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Falsche SD-Karte</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD-Karte gewechselt</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>SD-Karte nicht vorhanden</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD-Karte voll</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD-Karte leer</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Kein Papier</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Jahreswartung</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Keine SIM-Karte</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Serverdaten senden</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Gerätestatus abrufen</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Status aus Text auswerten</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Ungültiges Textformat der Statusbytes.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Erwartetes Format</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Statusbyte 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Statusbyte 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Statusbyte 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Statusbyte 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Statusbyte 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Statusbyte 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Syntaxfehler</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Ungültiger Befehl</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Datum und Uhrzeit sind nicht eingestellt</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Ohne externes Display</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Allgemeiner Fehler 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Summenüberlauf</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Unzulässiger Befehl</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Speicher genullt</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Abschneiderfehler</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Kein Papier</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Papier geht zu Ende</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Kein Papier (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Fiskalbeleg offen</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Papier geht zu Ende (JT)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Nicht-Fiskalbeleg offen</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Drucken aktiviert</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Fehler beim Schreiben in den FM</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Fehlerhafter Datensatz im FM</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>FM ist fast voll</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>FM ist voll</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Allgemeiner Fehler 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>FM-Überlauf</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Gerät ist fiskalisiert</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Steuersätze sind eingestellt</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Seriennummern sind eingestellt</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Sitzung zur Datenübertragung wurde geöffnet</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Fehlercode oder Überlauf</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Status abrufen</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Gesperrt nach 24 h</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Nicht null</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Bedienerbericht</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Sprache (aus - Russisch / ein - Kasachisch)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>EJT gewechselt</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Vorübergehende Abmeldung</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Anzahl SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL des Telekom-Servers</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Bitte zuerst lesen</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: der Wert ist für einen Befehl zu lang (höchstens %2 Bytes)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Service: Datensätze füllen</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Servicemodus</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Verbleibende freie Datensätze</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Freie Datensätze</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>CMOS-Fehlerdatensätze</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>EJT-Zeilen</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Sonderstatus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Datensätze füllen</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Bitte geben Sie Daten in die Pflichtfelder ein.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Möchten Sie das EJT
des aktuellen Geräts füllen</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> und den FM</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>Freie EJT-Zeilen</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Freie Zeilen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>EJT von SD-Karte lesen</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>Nach Erstattungsnummer</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>Nach Nicht-Fiskalbelegnummer</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>Nach Bericht</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Nach Datum    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Belegart</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Fiskalbelege</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Die Daten, wie sie auf dem Beleg gedruckt sind.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Erweitertes Format</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Für den Export strukturierte Daten.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>EJT-Datei in ein Dokument exportieren      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumentart</translation>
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
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Name der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Das Lesen des EJT vom Gerät wurde angehalten.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>Das Lesen des EJT vom Gerät ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>Nach Fiskalnummer</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Möchten Sie die vor dem Stopp gelesenen Daten speichern?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Ungültige Eingabedaten</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Die vor dem Stopp gelesenen Daten sind gespeichert.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>EJT wurde erfolgreich gelesen.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Keine Belege gefunden für</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Datei %1 konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Bitte wählen Sie eines der folgenden</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Datei %1 konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Aktuell gewählt: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Versuchen Sie, einen anderen Ordner zu wählen</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>Das elektronische Journal kam ohne seine Schlusszeile und ist möglicherweise unvollständig.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>EJT von SD-Karte lesen</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>Nach Belegnummer</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>Nach Z-Berichtsnummer</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>Nach Belegdatum</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Belegart</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Fiskalbelege</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Z-Berichte</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Alle Fiskalbelege</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Servicebelege</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Ein- / Auszahlungen</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>X-Berichte</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Servicevorgänge</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Leseart</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Die Daten, wie sie auf dem Beleg gedruckt sind.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Erweitertes Format</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Für den Export strukturierte Daten.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Daten in eine csv-Datei exportieren</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Speicherort der Ausgabedatei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>EJT von SD-Karte lesen</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Nach Datum    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Belegart</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Fiskalbelege</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>FM-Bericht</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Nicht fiskal</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Die Daten, wie sie auf dem Beleg gedruckt sind.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Erweitertes Format</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Für den Export strukturierte Daten.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>EJT von SD-Karte lesen</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>SD-Kartennummer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>Ab Nummer:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>Bis Nummer:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>Ab Datum:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Bis Datum:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Berichte gesamt:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>Nach Artikeln</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>Nach Berichtsnr.</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>Nach Zeitraum</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>Nach Artikelname</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Genauer Name</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Enthält Namen</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Verbrauchsteuerpflichtige Waren</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>Nach MwSt.-Satz</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>Nach Artikelname und MwSt.-Satz</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Nur Berichte</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Fiskalbelege</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Stornierte Belege</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Nichtfiskalische Belege</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>Nach Berichten</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Daten wie auf dem Beleg gedruckt.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Daten für den Export gegliedert.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>nach Nummer des Tagesberichts</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>nach Datum des Tagesberichts</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Nach Datum    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>nach Monat des Tagesberichts</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Nach Monat</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Wählen Sie ein beliebiges Datum im gewünschten Monat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Berichtsordner</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Spalten pro Seite</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>mit Tabelle</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Bericht(e) als txt-Datei auf Festplatte speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Bericht auf PC-Drucker drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Periodischer Bericht aus dem EJT</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>LIMIT DER CMOS-NULLSTELLUNGEN ÜBERSCHRITTEN</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Währungsänderung</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Währungsname</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>POS.</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>ANZAHL</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>BETRAG</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>KARTENNUMMER</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>ECR-ID-NR.</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>AB BERICHT</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>BIS BERICHT</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>AB DATUM</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>BIS DATUM</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>UMSATZ</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Datei %1 konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Versuchen Sie, einen anderen Ordner zu wählen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Bitte geben Sie den Artikelnamen ein!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Ein Bericht ist nur für einen vergangenen Monat möglich!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Bitte geben Sie Daten in die Pflichtfelder ein.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Bitte lesen Sie den FM vor dem Speichern.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Speichern des FM vom Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Speichern der FM-Daten vom Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>EJT-Daten drucken</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>FM-Daten drucken</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Nicht aus dem Berichtsordner gelesen:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: Beleg %2 hat kein eigenes Ende und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: Eine Zeile von Beleg %2 hat kein Ende, daher wurde der Beleg nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 ist keine Zahl und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: Text außerhalb der Belege wurde nicht gelesen: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: Führt aus dem Berichtsordner hinaus und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: Die Datei konnte nicht gelesen werden oder ist größer als %2 MB.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informationen zu Währungsparametern</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Aktueller Währungsparameter</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Währungsparameter 0 - arbeitet nur mit BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Währungsparameter 1 - arbeitet nur mit BGN
und druckt die Gesamtsumme in EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Währungsparameter 2 - arbeitet nur mit EURO
und druckt die Gesamtsumme in BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Währungsparameter 2 - arbeitet nur mit EURO
und druckt die Gesamtsumme in BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Währungsparameter 3
arbeitet nur mit EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Wechselkurs</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Übergang von Parameter 0 zu 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Übergang von Parameter 1 zu 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Übergang von Parameter 1 zu 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Übergang von Parameter 2 zu 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Bedingung für den Z-Bericht</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Z-Bericht erforderlich</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Z-Bericht nicht erforderlich</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Datum des letzten Z-Berichts im FM ohne Umsätze</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Möchten Sie den Währungsparameter
des aktuellen Geräts wirklich ändern?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Firmware-Info abrufen</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Unterstützung des eShop-Modus durch das Gerät</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Unterstützt den eShop-Modus</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Registrierung des Geräts für den Betrieb im eShop-Modus</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Für den Betrieb im eShop-Modus registriert</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Nicht registriert</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Aktuelle Firmware-Version</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Letzte bestätigte Firmware-Version</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Datei %1 konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Versuchen Sie, einen anderen Ordner zu wählen</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Die Datei ist größer als ein Fiskalspeicher.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Speichern der FM-Daten vom Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Bitte geben Sie Daten in die Pflichtfelder ein.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Ein Bericht ist nur für einen vergangenen Monat möglich!</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Kurzformat des Periodenberichts</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Vollformat des Periodenberichts</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>nach Nummer des Tagesberichts</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>nach Datum des Tagesberichts</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>nach Monat des Tagesberichts</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Bericht aus FM abrufen</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Fenster leeren</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Bericht(e) als txt-Datei auf Festplatte speichern</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Bericht auf PC-Drucker drucken</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Auswertung...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>FM wurde erfolgreich gelesen.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Lesen des FM vom Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Lesen des FM vom Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Bitte lesen Sie den FM vor dem Speichern.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits.
Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>FM wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Speichern des FM vom Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Quelldatei konnte nicht ausgewertet werden: %1 - Fehler %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Für diese Aktion muss das Gerät mit dem PC verbunden sein.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Auswertung der Datei abgebrochen.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>FM-Daten wurden erfolgreich ausgewertet.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>FM-Bericht</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Nach Datum    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>Nach Monat</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>Nach Vorlage</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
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
        <translation>Externe SD-Karte</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Kurzformat des Berichts.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Summenbericht</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Detailliertes Format des Berichts.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Detailbericht</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Zahlungsdaten drucken</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>FM lesen</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Bericht wird erstellt</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Schnell lesen (Stopp bei leerem Block)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Gesamten FM lesen</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Kurzformat des Periodenberichts</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Vollformat des Periodenberichts</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>nach Nummer des Tagesberichts</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Nach Datum    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>nach Datum des Tagesberichts</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Nach Monat</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>nach Monat des Tagesberichts</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Wählen Sie ein beliebiges Datum im gewünschten Monat</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Bericht aus FM abrufen</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Aus Datei auswerten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Fenster leeren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Bericht(e) als txt-Datei auf Festplatte speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Bericht auf PC-Drucker drucken</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Spalten pro Seite</translation>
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
        <translation>mit Tabelle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>wurde erfolgreich gelesen.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Lesen des FM vom Gerät abgebrochen.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Erstellen der XML-Datei fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Lesen des FM vom Gerät fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Datei %1 konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Aktuell gewählt: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Versuchen Sie, einen anderen Ordner zu wählen</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Die Option </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>funktioniert nur, wenn das Kriterium</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>gewählt ist</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Der Bericht ist auf die SD-Karte des Geräts geschrieben.</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Kraftstoffe</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inland</translation>
    </message>
    <message>
        <source>Naphtha</source>
        <translation>Naphtha</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Verk. Mng.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Verk. Summe</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Per. Mng.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Per. Summe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Das Programmieren der Kraftstoffe endete bei Zeile %1 von %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Das Lesen der Kraftstoffe endete bei Kraftstoff %1 von %2:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Geoposition</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>71.4357</source>
        <translation>71.4357</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: Grad mit höchstens vier Nachkommastellen eingeben, zum Beispiel %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Bitte zuerst lesen</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS-Einstellungen</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Dynamic Host Configuration Protocol</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>Geräte-IP</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Gerätemaske</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Geräte-Gateway</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC-Adresse (schreibgeschützt)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>GPRS-Zugangspunktname</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Telefonnummer der Bank</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>GPRS-Benutzername</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>GPRS-Passwort</translation>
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
        <translation>WiFi-Netzwerkname (SSID)</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WiFi-Passwort</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Server-Port</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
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
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Datenvolumen zum Finanzamtsserver</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Nr. des ersten nicht gesendeten Belegs</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Bitte geben Sie Daten in die Pflichtfelder ein.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Prüfen Sie, ob die Servicebrücke gesteckt ist und das Gerät im Modus &apos;Service&apos; ist.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Bitte zuerst lesen</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: der Wert ist für einen Befehl zu lang (höchstens %2 Bytes)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>GSM-Daten abrufen</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Internationale Mobilfunk-Teilnehmerkennung</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Internationale Mobilfunk-Teilnehmerkennung</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Internationale Mobilgerätekennung</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Kennung der Chipkarte (ICCID)</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>GSM-Signal</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>GSM-Betreiber-ID</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Nach dem Klick auf die Schaltfläche &apos;ST&apos; auf der Gerätetastatur drücken</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Bild programmieren</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>In Schwarzweiß umwandeln</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Pixel invertieren</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Export ins BIN-Format (384 x 144 für KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Nicht lesbar:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Breite des Grafiklogos</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Höhe des Grafiklogos</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Export nach %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>Export nach %1 erfolgreich.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Export erfolgreich.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Bild für STM32L031-Display laden</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Bild programmieren</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>In Schwarzweiß umwandeln</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Auf dem Display zeigen</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Ändert auch den zugehörigen Systemparameter.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Pixel invertieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Falsche Prüfsumme</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Das Bild konnte vor dem Senden an die Kasse nicht umgewandelt werden.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Keine Datei geladen.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Das Bild ist nicht schwarzweiß.
OK wandelt es um.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Kein Bild geladen.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Das Bild ist nicht schwarzweiß
Bitte zuerst umwandeln.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Breite: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Höhe: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Anzahl der Farben: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Bytes pro Zeile</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Das Dokument wurde geändert.
Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Erstellt am : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Für diese Aktion muss das Gerät mit dem PC verbunden sein.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Firmenzusatz</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Wohnung</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Postamt</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Adresszeile</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeilen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Mazedonisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Freier Wert</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Abbruch durch Benutzer</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>NACH WAHL</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: die Zeilen %2 und %3 haben denselben Schlüssel &quot;%4&quot;; nur Zeile %3 wurde behalten.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Das Dokument wurde für ein anderes Modell erstellt (%1, Land %2). Die Einstellungen des verbundenen Geräts bleiben erhalten.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Verk. Mng.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Verk. Summe</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Per. Mng.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Per. Summe</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Erst. Mng.</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Erst. Summe</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Einzeltrans.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Erst. Verk.-Belege</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Einkaufsbelege</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Erst. Eink.-Belege</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Verkaufsbelege</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Preistyp</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Name KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Einkaufspreis</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>Pack-Nr.</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>WG</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Verbrauchst.</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Zusätzl. Steuerzuordnung</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>HS-Code</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Fiskalbelege</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabatte</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Aufschläge</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Stornos</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Erstattung Reklamation</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Erstattung Fehler</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Erstattung Sonstiges</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Wechselkurs zu BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Tag-Nr. für NAP</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Rundung verwenden</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>BULSTAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Käufer</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Adresse - Zeile 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Adresse - Zeile 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Adresse - Zeile 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>StNr. Reserve</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>StNr.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation>D.S.</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>Str</translation>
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
        <translation>KUNDEN-ID</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>KUNDENNAME</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Typ der KUNDEN-ID (VRN bei älteren Geräten)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>KUNDEN-Mobilnr. (Adresse bei älteren Geräten)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Alphabetisches Währungskürzel</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Auf Beleg drucken</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Verkaufskurs</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Ankaufskurs</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Verkaufsprozentsatz</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Ankaufsprozentsatz</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Routennummer</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Von Station</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>Bis Station</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Dokument öffnen</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Dokument speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Alles lesen</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Alles programmieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Auswahl programmieren</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Auswahl lesen</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Tabelle lesen</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Tabelle programmieren</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Periodenbericht</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Periodenbericht</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Testbefehl</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>PLU-Bericht</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Bedienerbericht</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>FM-Bericht</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Diagnoseinfo drucken</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Datum und Uhrzeit abrufen</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Warengruppenbericht</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Bericht nach Warengruppen</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Logobild laden</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Logobild ins Gerät laden</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Freie EJT-Zeilen</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Freie EJT-Zeilen abrufen</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>PLU-Codes importieren</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>PLU-Codes exportieren</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>EJT von SD-Karte lesen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Belegbericht (nach Kunde)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Ländereinstellungen</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>SD-Karte wechseln</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Kraftstoffe</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>FM lesen</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Druckerdisplay ändern</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>GPRS-Einstellungen</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>KTest-Befehle</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Service: Datensätze füllen</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Jahreswartung</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Manuelle Übertragung senden</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Informationen zum aktuellen Tag</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Aktuelle Steuersätze drucken</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Kunden importieren</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Kunden exportieren</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>GSM-Daten abrufen</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Servicedatum</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Geräteparameter/Bluetooth prüfen</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Bild für STM32L031-Display laden</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Geräte mit Bluetooth-Einstellungen</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Firmware-Info abrufen</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL des Telekom-Servers</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Verkaufsdemo NAP</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Programm mit Administratorrechten neu starten</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>GPRS-Parameter importieren</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>GPRS-Parameter exportieren</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Ordner der Protokolldateien anzeigen</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>QR-Code-Info des Kunden</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informationen zu Währungsparametern</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>NCT-Server- / Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Geoposition</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Systemparameter</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Warengruppen</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>PLU-Codes</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Logozeilen</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Steuergruppen</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Verpackungen</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Kommentarzeilen</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Zusätzliche Steuern</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routen</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Routenpreise</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Parkinfo</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Kommunikationsparameter</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>Ab Nummer</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>Bis Nummer</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Bereich lesen</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Bereich programmieren</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Genaue Daten</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Enthaltene Daten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Barcodes auf doppelte Einträge prüfen.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Barcodes prüfen</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Möglicherweise muss eine Servicebrücke gesteckt werden</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Passwörter zurücksetzen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programmieren</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Alle 10000 Stationen lesen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Neues
Dokument</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Neues Dokument erstellen</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Dokument
öffnen</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Dokument
speichern</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Dokument speichern</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Unter anderem Namen speichern</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Kommunikationsparameter importieren</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Kommunikationsparameter exportieren</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Neue
Zeile</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Tabelle
lesen</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Tabelle
programmieren</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Alles
lesen</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Alles
programmieren</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Auswahl
löschen</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Gerätestatus abrufen</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Gerätestatus
abrufen</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS-Einstellungen</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>SD-Karte wechseln</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Provisionssteuern</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>StNr./ID-Nr.</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Stationen im Bereich lesen</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Ausgewählte PLU-Codes löschen</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Bild der ausgewählten PLU ändern</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Daten des ausgewählten Käufers löschen</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Preis der ausgewählten PLU-Codes ändern</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Ausgewählte Währung löschen</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Währungen neu initialisieren</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Daten der ausgewählten Route löschen</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Daten aller Routen löschen</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Daten der ausgewählten Station löschen</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Daten aller Stationen löschen</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Produktkatalog nicht verfügbar</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Vom Server lesen</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Prüfen Sie, ob die Servicebrücke gesteckt ist und das Gerät im Modus &apos;Service&apos; ist.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>Sekunden vergangen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Dateien des Typs</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Suche nach bekannten Geräten..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>Für diese Aktion muss ein Drucker mit dem PC verbunden sein.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Provisionssteuer</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Steuergruppe</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>FISKAL</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>PLU-Verknüpfung</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>Beim Lesen sind Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>Beim Programmieren sind Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Möchten Sie alle Daten in das Gerät programmieren?
(Die bisherigen Daten werden durch die aktuellen Tabellendaten ersetzt)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Das Programmieren einer einzelnen Zeile ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Doppelter Barcode</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>%1 doppelte Barcodes unter %2 gefunden.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Die doppelten Einträge wurden in der Tabelle markiert.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Keine doppelten Barcodes unter den %1 PLUs der Tabelle gefunden.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Möchten Sie alle Währungsdaten neu initialisieren?
(Die bisher geschriebenen Daten werden durch die Standardwerte ersetzt)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Die Währungen wurden erfolgreich neu initialisiert.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Fehlgeschlagen - </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Möchten Sie das aktuelle Dokument schließen?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeilen</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>teilweise erledigt</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: seine Daten sind für einen Befehl zu lang (höchstens %2 Bytes)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; der Datensatz bleibt unter seiner alten Nummer %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; das Zurückprogrammieren unter der alten Nummer %1 ist fehlgeschlagen:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Beachten Sie, dass der für &apos;Fußzeilen&apos; eingegebene Text</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>umgeben von &apos;# &apos; &apos; #&apos; gedruckt wird</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Zum Beispiel</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>       Besuchen Sie uns wieder!       </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>wird gedruckt als:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Der Geheimnisspeicher des Systems ist nicht erreichbar: API-Schlüssel und Proxy-Passwort gelten nur für diese Sitzung und werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Dokument geöffnet</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Datenbank speichern</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Vorhandene Datenbank öffnen</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Datenbankdateien (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Speichern in %1 ersetzt diese Tabellen, die nicht daraus gelesen wurden; ihr Inhalt geht verloren:
%2

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Dokument wird gespeichert</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Dokument gespeichert</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Diese Tabellen aus %1 wurden nicht gelesen; ihre Registerkarten bleiben leer:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Systemparameter werden programmiert</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Warengruppen</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Warengruppen werden programmiert</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>PLU-Codes</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>PLU-Codes werden programmiert</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Bediener</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Bediener werden programmiert</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Zeilen werden programmiert</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Steuergruppen werden programmiert</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Zahlungen werden programmiert</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Verpackungen</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Verpackungen werden programmiert</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Käuferdaten</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Käuferdaten werden programmiert</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Währungen werden programmiert</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>Die Tabelle der PLU-Codes ist leer.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Die Kundentabelle ist leer.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Die Tabelle der Kommunikationsparameter ist leer.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Datei %1 konnte nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>Zeile %1, Spalte %2 (%3) enthält das Zeichen U+%4, das eine XML-Datei nicht aufnehmen kann. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Datei %1 konnte nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>Die Datei %1 ist keine Tabellendatei.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>Die Datei %1 ist kein wohlgeformtes XML (Zeile %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Import in Zeile %1 abgebrochen: die Zeile ist leer.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: keine Tabelle</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: andere Spalten, als dieses Programm schreibt (Datei einer anderen Version)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Speichern abgebrochen; die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Suche im Produktkatalog fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen -</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmieren -</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Nicht programmiert, damit das Gerät seine Daten behält:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>&apos;Alles programmieren&apos; wurde abgebrochen:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>&apos;Alles lesen&apos; wurde abgebrochen:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Nicht programmiert - das Lesen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Nicht programmiert - das Lesen der Tabelle brach vor ihrem Ende ab</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Nicht programmiert - nie vom Gerät gelesen</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Systemparameter werden gelesen</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Warengruppen werden gelesen</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Bediener werden gelesen</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Zeilen werden gelesen</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Steuergruppen werden gelesen</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Zahlungen werden gelesen</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Verpackungen werden gelesen</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Käuferdaten werden gelesen</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>PLU-Codes werden gelesen</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Währungen werden gelesen</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>Laufende FD-Nummer im Geschäft</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>2 Ziffern eingeben (Standard 01). Mögliche Werte: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - Protokoll &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - reserviert</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - Protokoll &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Zeitplan des automatischen Tages-Z-Berichts</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Stunde und Minuten für den automatischen Tages-Z-Bericht (Standard 0000). Beim Wert 0000 und gedruckten Belegen schreibt die Kasse um 23:59:59 am Tag des letzten Belegs einen vollständigen täglichen Finanzbericht in das EJT und den FM und erzeugt dafür ein Dokument. Beim Wert 1705 und gedruckten Belegen schreibt die Kasse um 17:05 am Tag des letzten Belegs einen vollständigen täglichen Finanzbericht in das EJT und den FM und erzeugt dafür ein Dokument.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Nicht verwendet.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Programmieren..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Lesen..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>Zeile %1, Spalte %2 (%3) enthält das Zeichen U+%4, das eine CSV-Datei nicht aufnehmen kann. Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>durch einen Verbindungsfehler beendet:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>vom Gerät wurde nichts gelesen</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Gerätenummer</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Dokumentart</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Dokumentnummer</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Datum/Uhrzeit des Dokuments</translation>
    </message>
    <message>
        <source>UNP</source>
        <translation>UNP</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Rechnungsnr.</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>EIK des Empfängers</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Nummer des erstatteten Belegs</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Nummer der erstatteten Rechnung</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Erstattungsgrund</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Es wird versucht, leere Daten zu exportieren.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>EJT-Datei speichern</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN-Dateien (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Bilddateien (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>BIN-Datei speichern</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Programm jetzt neu starten, um mit %1 zu arbeiten?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Das Programm arbeitet weiter mit %1; beim nächsten Start bietet es %2 an.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n Zeile, deren Lesen fehlgeschlagen ist</numerusform>
            <numerusform>%n Zeilen, deren Lesen fehlgeschlagen ist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n Zeile eines Lesevorgangs, der vor dem Tabellenende abbrach</numerusform>
            <numerusform>%n Zeilen eines Lesevorgangs, der vor dem Tabellenende abbrach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n Zeile, die nie vom Gerät gelesen wurde</numerusform>
            <numerusform>%n Zeilen, die nie vom Gerät gelesen wurden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n Zeile ohne das Passwort des Bedieners</numerusform>
            <numerusform>%n Zeilen ohne das Passwort des Bedieners</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>EJT-Kopien ansehen</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Das Programm arbeitet weiter mit %1; beim nächsten Start öffnet es %2, ohne zu fragen.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>Die Kopfzeile von %1 hat die Spalte „%2“ nicht an Stelle %3: eine Spalte fehlt oder steht an falscher Stelle. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Bedienerbericht</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Berichtstyp</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>In Datei lesen</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Kurzformat des Berichts.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Kurzformat</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Vollformat des Berichts.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Vollformat</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Passwort eingeben</translation>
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
        <translation>Perioden-Warengruppenbericht</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Berichtstyp</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Diagnoseinformationen drucken</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Druckerdisplay ändern</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Displaytyp</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Display 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - ohne Brücke !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - Stellung 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - ohne Brücke !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Display 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - Stellung 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - Stellung 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - entfällt</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Display STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>Damit Drucker und Display keinen Schaden nehmen,&lt;br&gt;vor dem Programmieren des Druckers für das neue Display das jetzige Display abstecken !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Systemparameter</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Die Systemparameter konnten nicht geändert werden: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>Die Datenlänge %1 des Systemparameters %2 entspricht nicht der vorgegebenen Länge %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Netzteilplatine JP102 - Stellung 1-2 (auf der USB-Seite)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Netzteilplatine JP102 - Stellung 2-3 (auf der Seite der DC-Buchse)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Displaywechsel erfolgreich abgeschlossen.

Bitte die Brücken noch einmal prüfen,
den Drucker neu starten
und das neue Display anschließen.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Displaygröße %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Displayzeichen ab %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Lesen des Systemparameters %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Schreiben des Systemparameters %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Die Systemparameter wurden geschrieben.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Nicht alle Systemparameter wurden geschrieben.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Der Displaywechsel wurde nicht abgeschlossen:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neues Verzeichnis</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gehe zum übergeordneten Verzeichnis</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Wechsle zu Listenansicht</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Wechsle zu Detailansicht</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Liste der Orte und Lesezeichen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sind Sie sicher, dass Sie &apos;%1&apos; löschen möchten?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei konnte nicht gefunden werden.
Stellen Sie sicher, dass der Dateiname richtig ist.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Das Verzeichnis konnte nicht gefunden werden.
Stellen Sie sicher, dass der Verzeichnisname richtig ist.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>BIN-Dateien (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Dateien des Typs</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;BAR&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;SCHECK&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;Gutschein&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;externe Gutscheine&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;Verpackung&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;interner Service&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;Schadensfall&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;Kredit-/Debitkarten&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;Banküberweisungen&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;NHIF&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;reserviert 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Zone 0 - Zahlungen nur in BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> IN BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Zone 1 - Zahlungen nur in BGN, Summen auch in EURO gedruckt</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Zone 2 - Zahlungen nur in EURO, Summen auch in BGN gedruckt (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> IN EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Zone 2 - Zahlungen nur in EURO, Summen auch in BGN gedruckt (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Zone 3 - Zahlungen nur in EURO</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Das Datum liegt vor dem Datum des vorherigen Dokuments</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Gesamtumsatz</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>mazedonische Erzeugnisse</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Gesamtumsatz Erstattungen</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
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
        <translation>Gesamtumsatz Mineralöle</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Gesamtmenge Mineralöle</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Fiskalbeleg</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Gelesene Daten werden verarbeitet...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-Bericht</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Servicebeleg</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>FM-Bericht</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>CMOS-Fehler</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Eingezahlter oder ausgezahlter Betrag</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Belegkopie</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Daten an die NAP</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Erstattung - Reklamation</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Erstattung - Bedienerfehler</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Erstattung - anderer Grund</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Ungültige Daten für den Data-Matrix-Code. Länge: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Ungültige Daten für den QR-Code. Länge: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Ungültige Eingabedaten</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Das Lesen des EJT vom Gerät wurde angehalten.</translation>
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
        <translation>Im Gerät gibt es keine Daten für den Beleg</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Der Beleg konnte nicht als Bild gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Verkaufsdemo NAP</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Speicherort der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Auf Gerät drucken</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Apfelkuchen</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Brot</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Torte</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Bonbon</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Saft</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Lächeln</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Tee</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Spielzeug</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Der Fiskalbeleg ist auf dem Gerät noch offen.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nicht</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Unterstützt den eShop-Modus</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Für den Betrieb im eShop-Modus registriert</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Der Fiskalbeleg ist nicht geöffnet</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Der Preis des Artikels wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Der Fiskalbeleg ist nicht geschlossen</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Ungültige Eingabedaten</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Das Lesen des EJT vom Gerät wurde angehalten.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Der Befehl konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Werte von %1 bis 254 oder 0x%2 bis 0xFE verwenden</translation>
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
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Beispielvorlage mit Zeilenvorschub-Befehlen laden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Beim ersten Fehler anhalten</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Verzögerung zwischen Befehlen</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Verzögerung zwischen aufeinanderfolgenden Befehlen der Tabelle (0 bis 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Alles wiederholen / Wiederholungsverzögerung</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Alle Befehle der Tabelle wiederholen</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Verzögerung vor dem Wiederholen aller Befehle der Tabelle (0 bis 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>KTest-Datei geöffnet</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Möchten Sie das aktuelle Dokument schließen?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>Die KTest-Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>Die KTest-Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>KTest-Datei gespeichert</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Zusätzliche Befehle</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - die Befehle bis END LOOP so oft wiederholen, wie Data angibt</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - das Ende der wiederholten Befehle</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - so viele Millisekunden warten, wie Data angibt</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - anhalten</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Besondere Zeichen in Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - ein beliebiges Byte von 0x01 bis 0xFF in zwei Hexadezimalziffern, z. B. \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Der Anschluss des Geräts konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>Der Inhalt der KTest-Datei wurde geändert.
Möchten Sie die Änderungen vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Öffnen angehalten; gelesene Zeilen: %1. Der Rest der Datei ist nicht in der Tabelle</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>SD-Karte wechseln</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Wechsel wegen Beschädigung des alten EJT</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>NCT-Server- / Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>Beim Speichern von PLUs ihre Namen vom NCT-Server lesen</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Dienste des NCT-Servers verwenden</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>API-Schlüssel verwenden</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>Proxyserver-IP</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>Zum Beispiel: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>Zum Beispiel: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Proxy mit Anmeldung</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Gerätenummer</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>FM-Nummer</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Firmware-Modifikation</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Firmware-Prüfsumme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Druckerzeilenlänge</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Länge der Kommentarzeile</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Länge der Namen</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Länge der Zahlungsnamen</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Anzahl Warengruppen</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Anzahl PLU-Codes</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Anzahl Bediener</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Anzahl Steuern</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>Erste Steuer bearbeitbar</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Erste nicht bearbeitbare Steuer</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Anzahl Zahlungen</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Anzahl Kraftstoffe</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Breite des Grafiklogos</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Höhe des Grafiklogos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Einstellungsdialog</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Prüfsumme berechnen</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Kommunikationseinstellungen</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Kommunikationsport</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Bluetooth-Kommunikationsport</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Modell OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Programmsprache</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Mit Adminrechten neu starten</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Vom Gerät lesen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Fiskalisiert</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Nicht fiskalisiert</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Reg.-Nr.</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>PIN des Lieferanten</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Wählen Sie &apos;Kommunikationsport&apos; und &apos;Baudrate&apos; und klicken Sie dann auf &apos;Vom Gerät lesen&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Bitte wählen Sie das Modell (Gerätename).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Bitte wählen Sie den COM-Port.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Verbinde mit</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Der gewählte COM-Port (%1) ist nicht aktiv oder kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Verbunden mit</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Das Gerät hat die vom PC gesendeten Daten nicht angenommen (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Unbekanntes Modell für %1 %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>Der vorherige Fiskalbeleg ist nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Beleg stornieren</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Der vorherige Nicht-Fiskalbeleg ist nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Beleg abschließen</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Fehler beim Lesen vom Gerät.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Das Land des Geräts weicht vom
im Programm eingestellten Land ab.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Im Programm gewählt: %1
Vom Gerät gemeldet: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>QR-Code-Info des Kunden</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>QR-Code für den Kunden drucken (Systemparameter 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Kommentarzeile am Anfang</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Kommentarzeile am Ende</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Gerätenummer</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Datum und Uhrzeit des Belegs</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Rabatt gesamt</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Aufschlag gesamt</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Warengruppennummer</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>PLU-Nummer</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Text/Bezeichnung des Verkaufs</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Summe (Menge x Preis)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Steuergruppe</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Bitte wählen Sie eine Zeile für die Schaltfläche</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Es gibt bereits das Feld</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>in der Vorlage</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Das Feld</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>muss immer am Anfang der Vorlage stehen</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>muss immer am Ende der Vorlage stehen</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Das Gerät unterstützt diesen Befehl nicht.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Bitte zuerst lesen</translation>
    </message>
    <message>
        <source>button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: der Wert ist für einen Befehl zu lang (höchstens %2 Bytes)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>SCHECK</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>Gutschein</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>externe Gutscheine</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>Verpackung</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>interner Service</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>Schadensfall</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>Kredit-/Debitkarten</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>Banküberweisungen</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>NHIF</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>reserviert 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Freier Wert</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Möchten Sie länger warten?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Daten konnten nicht in den Fiskalspeicher programmiert werden</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Komm.-Fehler</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Abbruch durch Benutzer</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Auswertungsfehler</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Auswertungsfehler (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>&apos;P&apos; fehlt in der Geräteantwort</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Eingabefehler</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Befehl im aktuellen Modus nicht erlaubt - wechseln Sie in den passenden Modus (Fiskaldrucker, Service, PC oder andere)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Keine Warengruppe</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Fehler SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Logo konnte nicht programmiert werden</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Datei-E/A-Fehler</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Keine Antwort</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Max. Sendeanzahl</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Der vorherige Vorgang läuft noch</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> Kommunikationsport entfernt</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Das Gerät hat die vom PC gesendeten Daten nicht angenommen (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Auswertungsfehler (anderer Befehl in der Antwort)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Auswertungsfehler (andere Sequenz in der Antwort)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Fehler beim Auswerten der Statusbytes</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. Keine freien Datensätze mehr im FM.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> Sitzung kann im aktuellen Gerätezustand nicht gestartet werden</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Leere Antwort</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>PLU-Name wird vom Server gelesen...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Auswertungsfehler - Station eingeben</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Auswertungsfehler - PLU-Namen eingeben</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Auswertungsfehler - unzulässige Daten gefunden</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Übersprungen - leeres Feld</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Anwendungsfehler</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Auswertungsfehler - Preis in ganzen Zahlen eingeben</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> Um die Bedienerdaten zu ändern, muss das aktuelle/alte Passwort des Bedieners eingegeben werden</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Falsches Servicepasswort</translation>
    </message>
    <message>
        <source>other</source>
        <translation>sonstige</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Kommunikationsgerät konnte nicht geöffnet werden: %1 - Fehler %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Kommunikationsgerät konnte nicht konfiguriert werden: %1 - Fehler %2 (%3).</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Auswahl programmieren</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Auswahl lesen</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Tabelle programmieren</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Tabelle lesen</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Status auswerten</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
