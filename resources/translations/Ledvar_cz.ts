<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Roční servis</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Volné záznamy</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Datum poslední roční servisní prohlídky</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Zvláštní stav</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Chcete obnovit roční servis
pro aktuální zařízení?</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>Uzávěrka PLU</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ uzávěrky</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Uzávěrka X</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Vytisknout všechny naprogramované kódy PLU</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Vytisknout všechny naprogramované nezdaněné kódy PLU</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Vytisknout všechny prodané nezdaněné kódy PLU</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Vytisknout všechny neprodané kódy PLU</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Zkrácený formát uzávěrky</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Úplný formát uzávěrky</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Úplný formát</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Zařízení s nastavením Bluetooth</translation>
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
        <translation>Snímač čárových kódů</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Test komunikace</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Získání stavu terminálu&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;nebo stavu a parametrů&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;dříve provedené platby.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Dokončit poslední transakci</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tato metoda slouží k zahájení vyúčtování&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;a tisku potvrzení v terminálu.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Každou úspěšně autorizovanou transakci&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;je nutné touto metodou dokončit.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pokud volající odešle nový požadavek na nákup&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;před dokončením poslední transakce,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;terminál vrátí chybu.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Zrušit poslední transakci</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Tato metoda slouží ke spuštění&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;automatického stornování transakce&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;v terminálu. Metodu&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lze použít pro poslední úspěšně autorizovanou&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transakci, která nebyla dokončena.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Odeslat soubor protokolu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Odeslání souboru protokolu&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;z terminálu&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;na server myPOS.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Chcete-li používat více než jednu platbu s protokolem &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt;, můžete naprogramovat další na kartě &lt;span style=&quot; font-weight:700;&quot;&gt;Platby&lt;/span&gt;. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Název platby musí začínat na &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Například: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, s &apos;Číslo tagu pro NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - kreditní / debetní karty&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Váha BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Váha Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Váha CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Adresa MAC (jen pro čtení)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>Toto zařízení nemá nastavení periferií Bluetooth.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>propojeno s platbou</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>platba bude změněna na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Jedna platba %1 bude naprogramována na vámi zvolenou pozici.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Jedna platba %1 byla naprogramována na vámi zvolenou pozici.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Naprogramované platby %2: %1.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Platba %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Číslo tagu pro NAP</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Zvolte &apos;%1&apos; nebo &apos;%2&apos; pro &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Zvolte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Platba</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Zvolte platbu, která bude přepsána</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminál</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Nejprve načtěte</translation>
    </message>
    <message>
        <source>button</source>
        <translation>tlačítko</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>Adresa MAC obsahuje jen šestnáctkové číslice, nejvýše 12.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Volná hodnota</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Záznam s chybným CRC</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Daňové identifikační číslo</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Denní uzávěrka &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Chyba CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Změna daňových sazeb</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Změna desetinné čárky</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Změna hlavičky</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Fiskální paměť odpojena</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Tiskárna odpojena</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Chyba SD karty</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID fiskální paměti</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Doplňující údaje</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Konec používání FP</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Změna identifikátoru CID SD karty</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID dat terminálu</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Změna SW</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Přijat příkaz END</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Změna měny</translation>
    </message>
    <message>
        <source>record</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>K provedení této akce musí být zařízení připojeno k počítači.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Nerozpoznaná data</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Záznam s chybnou délkou</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Záznam s chybným typem</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Počítadlo účtenek</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>fiskální</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>vrácení</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Celkové počítadlo účtenek</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Počítadlo nulování</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Celkové počítadlo nulování</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Celkový obrat</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Platby</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Zaokrouhlení obratu prodeje</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Zaokrouhlení obratu vrácení</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Zákazníci</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Slevy</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Přirážky</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Vklad (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Výběr (PO)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>ks</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Součet &apos;HOTOVOST&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Neanalyzovaná data</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Celkový obrat daňových skupin</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Obrat daňové skupiny</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>Daňová skupina DPH</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Číslo účtenky</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Aktuální číslo EJT</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Daňová sazba</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Pevná pozice</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Číslo řádku hlavičky</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>výskytu</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>opravy</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Heslo SD</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Počítadlo uzávěrek Z </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Č. účtenky</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Číslo FD</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Číslo FP</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Kód ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Reg. číslo</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>Typ DPH</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Poškozený záznam</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>EIK podle BULSTAT</translation>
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
        <translation>servisní číslo</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Přeplnění FP</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Změna vlastníka</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Ukončení registrace</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Vyřazení z provozu</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Poškození FP bránící jejímu čtení</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Chybný záznam ve FP</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Chyba při uvedení do provozu</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>Po dokončení zkušebního provozu</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Dočasné přerušení činnosti</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Číslo FD</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Číslo FP</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>EIK</source>
        <translation>EIK</translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation>Typ EIK</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Pevná pozice</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Číslo řádku hlavičky</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Datum výskytu</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Datum opravy</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Důvod změny</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Heslo SD</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Denní uzávěrka &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Doplňující údaje</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Daňové identifikační číslo</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Chyba CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Změna daňových sazeb</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Změna desetinné čárky</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Změna hlavičky</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Fiskální paměť odpojena</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Tiskárna odpojena</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Chyba SD karty</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID fiskální paměti</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Konec používání FP</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Změna identifikátoru CID SD karty</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID dat terminálu</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Změna SW</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Změna parametru měny</translation>
    </message>
    <message>
        <source>record</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Obrat daňové skupiny</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Částka obratu daňové skupiny</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Poškozeno</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Daňová sazba</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Číslo účtenky</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Aktuální číslo EJT</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Neplatná data</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Zákazníci</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Celkový obrat</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Vrácení - reklamace</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Vrácení - chyba operátora</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Vrácení - jiný důvod</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>ks</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>v částce</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Obrat vrácení</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Slevy</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Přirážky</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Vklad (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Výběr (PO)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Platba</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Neanalyzovaná data</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Celkový obrat daňových skupin</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Platby</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>CELKOVÁ UZÁVĚRKA</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Součty nejsou přepočteny: směnný kurz je 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Žádné doplňující údaje na adrese</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Popis aktuálního parametru měny</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Směnný kurz měny</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Součty nejsou přepočteny: záznam je poškozen</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Registrační kód zařízení</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Daňové identifikační číslo</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Denní uzávěrka &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Chyba CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Změna daňových sazeb</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Daňová sazba</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Roční servis</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Přijat příkaz END</translation>
    </message>
    <message>
        <source>record</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Záznam s chybným CRC</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Záznam s chybnou délkou</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Záznam s chybným typem</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Nerozpoznaná data</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>PRODEJ</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>VRÁCENÍ PRODEJE</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>NÁKUPY</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>VRÁCENÍ NÁKUPŮ</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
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
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Číslo FD</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Daňové identifikační číslo</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Reg. číslo</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Heslo správce daně</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Pevná pozice</translation>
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
        <translation>Chyba CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Změna daňových sazeb</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Daňová sazba</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Změna desetinné čárky</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Změna identifikátoru CID SD karty</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Heslo SD</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Obrat</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>Úprava DPH</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Denní uzávěrka &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Vložená částka</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Vydaná částka</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Nenulovatelná částka</translation>
    </message>
    <message>
        <source>record</source>
        <translation>záznam</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Výr. č.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Pevná pozice</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Číslo řádku hlavičky</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>Heslo SD</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Daňové identifikační číslo</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Denní uzávěrka &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Chyba CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Změna daňových sazeb</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Změna desetinné čárky</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Změna daňového identifikačního čísla</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Změna identifikátoru CID SD karty</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID dat terminálu</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Konec používání FP</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Číslo FD</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Číslo FP</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Kód ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Daňová sazba</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Pevná pozice</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Počítadlo uzávěrek Z</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Celkové počítadlo fiskálních účtenek</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Celkové počítadlo účtenek vrácení</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Fiskální účtenky v uzávěrce / celkové počítadlo</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Účtenky vrácení v uzávěrce / celkové počítadlo</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>Počítadlo CMOS v uzávěrce / celkové počítadlo</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Celkový obrat</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>zaokrouhlený</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Celkový obrat v hotovosti</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Celkový obrat jinými platbami</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Celkový obrat vrácení</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Denní uzávěrka &apos;Z&apos;</translation>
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
        <translation>Datum začátku prodeje</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Datum konce prodeje</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Obrat daňové skupiny </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Obrat osvobozené skupiny</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Součet daňových skupin (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Celkový obrat daňových skupin (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>Počítadlo CMOS</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Změny programování</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>Počet storen</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Součet storen</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Prodejní účtenky</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Název měny</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Součet daňové skupiny</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Záznam s chybnou délkou</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Záznam s chybným typem</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Záznam s chybným CRC</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Nerozpoznaná data</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Obraz fiskální paměti nelze načíst: je příliš krátký nebo to není šestnáctkový text.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Periodická uzávěrka z FP</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>KUMULATIVNĚ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Číslo FD</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Daňové identifikační číslo</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Pevná pozice</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změna</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Chyba CMOS</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>PŘEKROČEN LIMIT NULOVÁNÍ CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Změna daňových sazeb</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Daňová sazba</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Konec používání FP</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>KONEC ZÁZNAMŮ FP</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Změna identifikátoru CID SD karty</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nový</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>existuje</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>záloha</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>uzavřený</translation>
    </message>
    <message>
        <source>full</source>
        <translation>plný</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>vynucené uzavření</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Denní uzávěrka &apos;Z&apos; - první číslo</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Denní uzávěrka &apos;Z&apos; - poslední číslo</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Denní uzávěrka &apos;Z&apos; - první datum</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Denní uzávěrka &apos;Z&apos; - poslední datum</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>UZAVŘENO</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>DŮVOD UZAVŘENÍ</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Změna SW</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Změna měny</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>CELKOVÁ UZÁVĚRKA</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>PERIODICKÁ</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>MĚSÍČNÍ</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>V MĚSÍCI</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>Pro zvolené období nebyly nalezeny žádné záznamy</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Pro zvolená čísla uzávěrek nebyly nalezeny žádné záznamy</translation>
    </message>
    <message>
        <source>record</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Denní uzávěrky chybějící v paměti</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Poškozená denní uzávěrka, nezapočtená do součtů</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Poškozené denní uzávěrky, nezapočtené do součtů</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Poškozeno</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nerozpoznaný typ záznamu</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Počáteční záznam</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Registrační kód zařízení</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Počítadlo</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Pevná pozice</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Číslo řádku hlavičky</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Denní uzávěrka &apos;Z&apos;</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Účtenka</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Umístění souboru</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Soubor %1 nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Zkuste zvolit jinou složku</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Soubor nelze otevřít: %1. Chyba %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>Přečteno %1 z %2 bajtů souboru %3.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Přehled účtenek (podle zákazníka)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Zvolit období</translation>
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
        <translation>DIČ zákazníka</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Jméno zákazníka</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Načíst rozš.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Číslo účtenky</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Součet účtenky</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Sleva/přirážka</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>Reg. DPH</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>Název PLU</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>Množství PLU</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Zadat doplňující údaje</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Kód akce</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Kontrolní kód</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Servisní kód</translation>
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
        <translation>Testovací příkaz</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Kód příkazu</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Data příkazu</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Znovu odeslat poslední příkaz (se stejným pořadovým číslem)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Zobrazit celou účtenku při čtení QR kódu příkazem 116 / 0x74</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Složka souboru poslední účtenky (jen pro příkaz 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Odeslaná data hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Data odpovědi</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Data odpovědi hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Neplatná vstupní data</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Použijte hodnoty od %1 do 254 nebo od 0x%2 do 0xFE</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Zvolit firmu a zemi</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Znovu se neptat</translation>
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
        <translation>Denní uzávěrka</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ uzávěrky</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Uzávěrka X</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Tisknout kódy PLU</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Uložit údaje operátorů</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Zkrácený formát uzávěrky</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Souhrnný tisk</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Úplný formát uzávěrky</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Podrobný tisk</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Dny s varováním před zablokováním zařízení</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Blokovat po datu servisu</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Servisní heslo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Datum servisu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Neplatná hodnota nebo nenastaveno</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Čtení nenačetlo všechna pole: vyplňte každé z nich, chcete-li je nastavit.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Informace o aktuálním dni</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Poslední záznam Z</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Č. dalšího dokladu</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Č. další faktury</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Datum poslední roční servisní prohlídky</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Součet platby</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
</context>
<context>
    <name>DepartmentDelegate</name>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation>Uzávěrka oddělení</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ uzávěrky</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Periodická uzávěrka Z</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Periodická uzávěrka X</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Uzávěrka X</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Vytisknout všechna oddělení</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Zkrácený formát uzávěrky.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Úplný formát uzávěrky.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Úplný formát</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Tato operace povede k přeplnění</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Chybné daňové propojení</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Nemáte oprávnění provádět na této účtence další transakce</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Nemáte oprávnění provádět na této účtence další platby</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Pokus o registraci prodeje s nulovou částkou</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Pokus o registraci prodeje po zahájení platby</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Nemáte oprávnění ke zvolené operaci</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Daňové propojení zakázáno</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Číslo faktury neomezeno</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Chybné datum/čas</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Byla zadána více než jedna desetinná čárka</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Příliš mnoho znamének plus/minus</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Nesprávná pozice znaménka plus/minus</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Nesprávný znak - například čárový kód, který neobsahuje jen číslice</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Za desetinnou čárkou je více znaků, než je přípustné</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Bylo zadáno více znaků, než je přípustné</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Pokus o ukončení režimu prodeje, když je fiskální účtenka otevřená, ale bez platby</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>V této situaci jste stiskli nesprávnou klávesu</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Hodnota je mimo přípustný rozsah</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Přirážka nebo sleva je zakázána</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Operace &apos;STORNO&apos; není možná</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Pokus o hluboké storno neexistující transakce</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Pokus o platbu před otevřením účtenky</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Pokus o prodej PLU v množství větším, než je skladová zásoba</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Chybná komunikace mezi pokladnou a elektronickou váhou</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Prázdný název</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Fiskální paměť je plná</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Fiskální paměť je téměř plná</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Chybný čárový kód (chybný kontrolní součet)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Pokus o registraci prodeje nebo uzávěrku s nulovým čárovým kódem</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Pokus o naprogramování PLU s váhovým čárovým kódem</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Pokus o prodej nebo uzávěrku s nenaprogramovaným čárovým kódem</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Pokus o naprogramování již existujícího čárového kódu</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Součet váhového čárového kódu</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Stejný název</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nenalezeno</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Chybný řetězec SHA1</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Název měny není naprogramován</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Hlavička není naprogramována</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Daňové sazby nejsou naprogramovány</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Čip neexistuje</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD karta není prázdná</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Nesprávná SD karta</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD karta - soubor nenalezen</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD karta - soubor nelze otevřít</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD karta - nelze přepsat</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD karta - chyba zápisu</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Nesprávné heslo</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Certifikát nebyl zadán</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Fiskální paměť neexistuje</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Nesprávná data ve FP !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Chyba v záznamu FP !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Chybná velikost FP !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Velikost FP se změnila !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Vyžadovány údaje serveru</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Přijat příkaz ukončení</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Denní uzávěrka se stejným datem</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Přeplnění min.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Denní finanční uzávěrka je přeplněna</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Od první účtenky uplynulo více než 24 hodin bez provedení denní uzávěrky Z</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Uzávěrka operátorů je přeplněna</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Uzávěrka PLU je přeplněna</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Přeplnění periodické uzávěrky</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Aktuální datum je pozdější než datum servisu</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>EJT je přeplněn</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Přeplnění max.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Je nutná periodická uzávěrka Z</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Před provedením požadované operace je nutné provést denní uzávěrku Z</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Před provedením požadované operace je nutné provést uzávěrku Z operátorů</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Před provedením požadované operace je nutné provést uzávěrku Z PLU/zboží</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Před provedením požadované operace je nutné provést uzávěrku Z kategorií</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>EJT není prázdný</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Hodnotu tohoto pole je zakázáno měnit</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM není aktivní</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>Jiný SAM</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM neexistuje</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminál - nedostatek místa</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminál - vypršel časový limit</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminál - jiný terminál</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminál - chybná odpověď</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminál - SIM karta zablokována</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Nesprávné heslo</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Před provedením požadované operace je nutné provést ruční přenos.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminál - jiná SIM karta</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminál - komunikace se serverem</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminál - server nepovolil</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminál - nesprávná data serveru</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>Soubor FTP existuje</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Vyžadován Vantor</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Terminál není prázdný</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminál - komunikace ID operátora</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Operace zakázána</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Hodnota nebyla zadána</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Nesprávné nastavení FTP</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>Blíží se DRAVK</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Chybná SD karta</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD karta změněna</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>SD karta neexistuje</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD karta plná</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD karta prázdná</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Došel papír</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Roční servis</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Chybí SIM karta</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Odeslat data na server</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Zjistit stav zařízení</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Analyzovat stav z textu</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Neplatný formát textu stavových bajtů.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Požadovaný formát</translation>
    </message>
    <message>
        <source>or</source>
        <translation>nebo</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Stavový bajt 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Stavový bajt 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Stavový bajt 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Stavový bajt 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Stavový bajt 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Stavový bajt 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Chyba syntaxe</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Neplatný příkaz</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Datum a čas nejsou nastaveny</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Bez externího displeje</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Chyba tiskárny</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Obecná chyba 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Přeplnění součtů</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Zakázaný příkaz</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Vynulovaná paměť</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Rezervováno</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Chyba odřezávače</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Chybné heslo</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Došel papír</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Dochází papír</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Došel papír (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Otevřená fiskální účtenka</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Dochází papír (JT)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Otevřený nefiskální doklad</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Tisk povolen</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Chyba zápisu do FP</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Chyba komunikace</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Chybný záznam ve FP</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>FP je téměř plná</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>FP je plná</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Obecná chyba 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Přeplnění FP</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Zařízení je fiskalizováno</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Daňové sazby jsou nastaveny</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Výrobní čísla jsou nastavena</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Relace přenosu dat byla otevřena</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Kód chyby nebo přeplnění</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Zjistit stav</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Blokováno po 24 h</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Nenulové</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Denní uzávěrka</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Uzávěrka operátorů</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Jazyk (vyp. - ruština / zap. - kazaština)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>EJT změněn</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Dočasné odhlášení z registrace</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Počet SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL telekomunikačního serveru</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Nejprve načtěte</translation>
    </message>
    <message>
        <source>button</source>
        <translation>tlačítko</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: hodnota je pro jeden příkaz příliš dlouhá (nejvýše %2 bajtů)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Servisní vyplnění záznamů</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Servisní režim</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Volné záznamy, které mají zůstat</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Volné záznamy</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>Záznamy chyb CMOS</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>Řádky EJT</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Zvláštní stav</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Vyplnit záznamy</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Zadejte údaje do povinných polí.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Chcete vyplnit
EJT aktuálního zařízení</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> a FP</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>Volné řádky EJT</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Volné řádky</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Načíst EJT ze SD karty</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Podle čísla</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>Podle čísla vrácení</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>Podle čísla nefiskálního dokladu</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>Podle uzávěrky</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Podle data    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Druh účtenek</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Fiskální účtenky</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>vrácení</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Data tak, jak jsou vytištěna na účtence.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Rozšířený formát</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Data strukturovaná pro export.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Exportovat soubor EJT do dokumentu      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Druh dokladu</translation>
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
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Název výstupního souboru:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Čtení EJT ze zařízení bylo zastaveno.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>Čtení EJT ze zařízení selhalo.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>Podle fiskálního čísla</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Chcete uložit data načtená před zastavením?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Neplatná vstupní data</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Data načtená před zastavením jsou uložena.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>EJT byl úspěšně načten.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Nenalezeny žádné účtenky pro</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Soubor %1 nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Vyberte prosím jednu z možností</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Soubor %1 nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Aktuálně zvoleno: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Zkuste zvolit jinou složku</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>Elektronický žurnál přišel bez koncového řádku a nemusí být úplný.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Načíst EJT ze SD karty</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>Podle čísla dokladu</translation>
    </message>
    <message>
        <source>from</source>
        <translation>od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>Podle čísla uzávěrky Z</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>Podle data dokladu</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Druh účtenek</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Fiskální účtenky</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Prodej</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Vrácení</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Uzávěrky Z</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Všechny fiskální účtenky</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Servisní doklady</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Vklady / výběry hotovosti</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>Uzávěrky X</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Servisní operace</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Typ čtení</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Data tak, jak jsou vytištěna na účtence.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Rozšířený formát</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Data strukturovaná pro export.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Exportovat data do souboru csv</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Umístění výstupního souboru</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Načíst EJT ze SD karty</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Podle čísla</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Podle data    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Druh účtenek</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Fiskální účtenky</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>Uzávěrka FP</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Nefiskální</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Vrácení</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Data tak, jak jsou vytištěna na účtence.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Rozšířený formát</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Data strukturovaná pro export.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Čtení EJT z SD karty</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>Číslo SD karty</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Uzávěrky</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>Od čísla:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>Do čísla:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>Od data:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Do data:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Celkem uzávěrek:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>Podle položek</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>Podle č. uzávěrky</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>Za období</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>Podle názvu položky</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Přesný název</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Obsahuje název</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Spotřební zboží</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>Podle sazby DPH</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>Podle názvu položky a sazby DPH</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Pouze uzávěrky</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Fiskální účtenky</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Stornované účtenky</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Nefiskální doklady</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>Podle uzávěrek</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Údaje tak, jak jsou vytištěny na účtence.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Údaje uspořádané pro export.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Úplný formát</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>podle čísla denní uzávěrky</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Podle čísla</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>podle data denní uzávěrky</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Podle data    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>podle měsíce denní uzávěrky</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Podle měsíce</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Zvolte libovolné datum z požadovaného měsíce</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Složka uzávěrek</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Sloupců na stranu</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>s tabulkou</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Uložit výpis(y) do souboru txt na disk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Vytisknout výpis na tiskárně počítače</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Periodická uzávěrka z EJT</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>PŘEKROČEN LIMIT NULOVÁNÍ CMOS</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Změna měny</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Název měny</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>POL.</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>POČET</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>ČÁSTKA</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>ČÍSLO KARTY</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>ECR ID ČÍSLO</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>OD UZÁVĚRKY</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>DO UZÁVĚRKY</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>OD DATA</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>DO DATA</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAV</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>OBRAT</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Soubor %1 nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Zkuste zvolit jinou složku</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Zadejte název položky!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Uzávěrku lze vytvořit pouze za předchozí měsíc!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Zadejte údaje do povinných polí.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Uložení se nezdařilo.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Před uložením načtěte FP.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Ukládání FP ze zařízení bylo zastaveno.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Uložení dat FP ze zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>Tisk dat EJT</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>Tisk dat FP</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Nenačteno ze složky uzávěrek:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: dokument %2 nemá vlastní konec a nebyl načten.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: řádek dokumentu %2 nemá konec, proto dokument nebyl načten.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 není číslo a nebylo načteno.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: text mimo dokumenty nebyl načten: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: vede mimo složku uzávěrek a nebyl načten.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: soubor nelze přečíst nebo je větší než %2 MB.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informace o parametrech měny</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Aktuální parametr měny</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Parametr měny 0 - pracuje jen s BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Parametr měny 1 - pracuje jen s BGN
a tiskne celkovou částku v EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Parametr měny 2 - pracuje jen s EURO
a tiskne celkovou částku v BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Parametr měny 2 - pracuje jen s EURO
a tiskne celkovou částku v BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Parametr měny 3
pracuje jen s EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Kurz měny</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Přechod z parametru 0 na 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Přechod z parametru 1 na 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Přechod z parametru 1 na 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Přechod z parametru 2 na 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Podmínka Z uzávěrky</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Nutná Z uzávěrka</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Z uzávěrka není nutná</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Smazat všechna data</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Datum poslední Z uzávěrky ve FP bez prodejů</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Opravdu chcete změnit parametr měny
aktuálního zařízení?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Zjistit údaje o firmwaru</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Podpora režimu eShop zařízením</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Podporuje režim eShop</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nepodporováno</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Registrace zařízení pro práci v režimu eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Registrováno pro práci v režimu eShop</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Neregistrováno</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Aktuální verze firmwaru</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Poslední potvrzená verze firmwaru</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Soubor %1 nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Zkuste zvolit jinou složku</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Soubor je větší než fiskální paměť.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Uložení dat FP ze zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Zadejte údaje do povinných polí.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Uzávěrku lze vytvořit pouze za předchozí měsíc!</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Zkrácený formát periodické uzávěrky</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Úplný formát periodické uzávěrky</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>podle čísla denní uzávěrky</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>podle data denní uzávěrky</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>podle měsíce denní uzávěrky</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Načíst výpis z FP</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Vymazat okno</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Uložit výpis(y) do souboru txt na disk</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Vytisknout výpis na tiskárně počítače</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Analýza...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>FP byla úspěšně načtena.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Načítání FP ze zařízení bylo zastaveno.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Načtení FP ze zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Před uložením načtěte FP.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>FP byla úspěšně uložena.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Ukládání FP ze zařízení bylo zastaveno.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Zdrojový soubor nelze analyzovat: %1 - chyba %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>K provedení této akce musí být zařízení připojeno k počítači.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Nelze otevřít</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Analýza souboru byla zastavena.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>Data FP byla úspěšně analyzována.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>Výpis z FP</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Podle čísla</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Podle data    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>Podle měsíce</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>Podle šablony</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Jednoduchý</translation>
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
        <translation>Externí SD karta</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Zkrácený formát uzávěrky.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Souhrnný výpis</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Podrobný formát výpisu.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Podrobný výpis</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Tisknout údaje o platbách</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Načíst FP</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Vytváření výpisu</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Rychlé čtení (konec u prázdného bloku)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Načíst celou FP</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Zkrácený formát periodické uzávěrky</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Úplný formát</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Úplný formát periodické uzávěrky</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Podle čísla</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>podle čísla denní uzávěrky</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Podle data    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>podle data denní uzávěrky</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Podle měsíce</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>podle měsíce denní uzávěrky</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Zvolte libovolné datum z požadovaného měsíce</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Načíst výpis z FP</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Analyzovat ze souboru</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Vymazat okno</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Uložit výpis(y) do souboru txt na disk</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Vytisknout výpis na tiskárně počítače</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Sloupců na stranu</translation>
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
        <translation>s tabulkou</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>byl úspěšně načten.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Načítání FP ze zařízení bylo zastaveno.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Vytvoření XML se nezdařilo.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Načtení FP ze zařízení se nezdařilo.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Soubor %1 nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Aktuálně zvoleno: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Zkuste zvolit jinou složku</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Chybné heslo.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Volba </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>funguje, pouze pokud je</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>zvoleným kritériem</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Zpráva je zapsána na SD kartu zařízení.</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Paliva</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Naprogramovat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Daň</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domácí</translation>
    </message>
    <message>
        <source>Naphtha</source>
        <translation>Nafta</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Prod. mn.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Prod. součet</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Per. mn.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Per. součet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Programování paliv se zastavilo na řádku %1 z %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Načítání paliv se zastavilo u paliva %1 z %2:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Geolokace</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Zeměpisná šířka</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Zeměpisná délka</translation>
    </message>
    <message>
        <source>71.4357</source>
        <translation>71.4357</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: zadejte stupně s nejvýše čtyřmi desetinnými místy, například %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Nejprve načtěte</translation>
    </message>
    <message>
        <source>button</source>
        <translation>tlačítko</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>Nastavení GPRS</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Protokol dynamické konfigurace hostitele</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP zařízení</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Maska zařízení</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Brána zařízení</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Adresa MAC (jen pro čtení)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>Název přístupového bodu GPRS</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Telefonní číslo banky</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>Uživatel GPRS</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>Heslo GPRS</translation>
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
        <translation>Identifikátor sítě WiFi (SSID)</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Heslo WiFi</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP serveru</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port serveru</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zařízení</translation>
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
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Typ rozhraní</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Objem dat pro server finanční správy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Č. první neodeslané účtenky</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Zadejte údaje do povinných polí.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Zkontrolujte, zda je nasazena servisní propojka a zařízení je v režimu &apos;Servis&apos;.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Nejprve načtěte</translation>
    </message>
    <message>
        <source>button</source>
        <translation>tlačítko</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: hodnota je pro jeden příkaz příliš dlouhá (nejvýše %2 bajtů)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Načíst data GSM</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Mezinárodní identita mobilního účastníka</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Mezinárodní identita mobilního účastníka</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Mezinárodní identita mobilního zařízení</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Identifikátor karty s integrovaným obvodem</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>Signál GSM</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>ID operátora GSM</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Po stisknutí tlačítka stiskněte &apos;ST&apos; na klávesnici zařízení</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Nahrát obrázek</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otevřít obrázek</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Naprogramovat obrázek</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Převést na černobílý</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Invertovat body</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Export do formátu BIN (384 x 144 pro KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Nelze načíst:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Šířka grafického loga</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Výška grafického loga</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Export do %1 se nezdařil: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>Export do %1 proběhl úspěšně.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Export proběhl úspěšně.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Nahrát obrázek pro displej STM32L031</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otevřít obrázek</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Naprogramovat obrázek</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Převést na černobílý</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Zobrazit na displeji</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Změní také příslušný systémový parametr.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Nastavit jako výchozí</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Invertovat body</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Chybný kontrolní součet</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Obrázek se nepodařilo převést před odesláním do pokladny.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Zarovnat vlevo</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zarovnat na střed</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Zarovnat vpravo</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Není nahrán žádný soubor.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otevřít obrázek</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Obrázek se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Obrázek není černobílý.
Stiskněte OK pro jeho převod.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Není nahrán žádný obrázek.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Obrázek není černobílý
Nejprve jej převeďte.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Šířka: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Výška: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Počet barev: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Bajtů na řádek</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Dokument byl změněn.
Chcete jej uložit?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Chcete ukončit aplikaci?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Sestaveno : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>K provedení této akce musí být zařízení připojeno k počítači.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Zvolit soubor</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Název firmy</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Firma - doplněk</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Budova</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Byt</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Obec</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Pošta</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Řádek adresy</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Hlavička</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulharština</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunština</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Arménština</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gruzínština</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonština</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polština</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španělština</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Němčina</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Volná hodnota</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Přerušeno uživatelem</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Chyba komunikace</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>DLE VOLBY</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: řádky %2 a %3 mají stejný klíč &quot;%4&quot;; ponechán byl jen řádek %3.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Dokument byl vytvořen pro jiný model (%1, země %2). Nastavení připojeného zařízení zůstává zachováno.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativní</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Daň</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Číslice</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Prod. mn.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Prod. součet</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Per. mn.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Per. součet</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Vrác. mn.</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Vrác. součet</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Jedn. trans.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Vrác. prod. účt.</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Nákup. účtenky</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Vrác. nák. účt.</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Prod. účtenky</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Platba</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>MJ</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Typ ceny</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Název KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prodejní cena</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Nákupní cena</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Čárový kód</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>Č. balení</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Odd.</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Spotřební daň</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Další daňové propojení</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Příznak</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Sklad. mn.</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>Kód HS</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Fiskální účtenky</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Prodeje</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Slevy</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Přirážky</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Storna</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Vrácení - reklamace</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Vrácení - chyba</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Vrácení - jiné</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Směnný kurz k BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Číslo tagu pro NAP</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Zaokrouhlování</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>BULSTAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Příjemce</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Odběratel</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Adresa - řádek 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Adresa - řádek 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Adresa - řádek 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>Záložní DIČ</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Řádek 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Řádek 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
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
        <translation>ID ZÁKAZNÍKA</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>JMÉNO ZÁKAZNÍKA</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Typ ID ZÁKAZNÍKA (VRN ve starších zařízeních)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Mobil ZÁKAZNÍKA (adresa ve starších zařízeních)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Písmenná zkratka měny</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Tisknout na účtenku</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Základní</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Prodejní kurz</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Nákupní kurz</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Prodejní procento</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Nákupní procento</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stanice</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Číslo trasy</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Ze stanice</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>Do stanice</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Trasa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nový dokument</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Otevřít dokument</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Uložit dokument</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Načíst vše</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Naprogramovat vše</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Naprogramovat vybrané</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Načíst vybrané</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Načíst tabulku</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Naprogramovat tabulku</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nový řádek</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Smazat vybrané</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Denní uzávěrka</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Periodická uzávěrka</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Periodická uzávěrka</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Testovací příkaz</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Uzávěrka PLU</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Uzávěrka operátorů</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Výpis z FP</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Tisk diagnostických údajů</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Zjistit datum a čas</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Uzávěrka oddělení</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Uzávěrka podle oddělení</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Načíst obrázek loga</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Nahrát logo do zařízení</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Volné řádky EJT</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Zjistit volné řádky EJT</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Importovat kódy PLU</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Exportovat kódy PLU</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Načíst EJT ze SD karty</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Přehled účtenek (podle zákazníka)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Nastavení země</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Vyměnit SD kartu</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Paliva</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Načíst FP</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Změnit displej tiskárny</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>Nastavení GPRS</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>Příkazy KTest</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Servisní vyplnění záznamů</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Roční servis</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Odeslat ruční přenos</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Informace o aktuálním dni</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Tisk aktuálních daňových sazeb</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Importovat zákazníky</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Exportovat zákazníky</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Načíst data GSM</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Datum servisu</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Ověřit parametry zařízení/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Nahrát obrázek pro displej STM32L031</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Zařízení s nastavením Bluetooth</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Zjistit údaje o firmwaru</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL telekomunikačního serveru</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo prodeje NAP</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Restartovat aplikaci s právy správce</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Importovat parametry GPRS</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Exportovat parametry GPRS</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Zobrazit složku souborů protokolu</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Údaje z QR kódu zákazníka</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informace o parametrech měny</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Nastavení serveru NCT / proxy</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Geolokace</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Systémové parametry</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Oddělení</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>Kódy PLU</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operátoři</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Řádky loga</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Daňové skupiny</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Platby</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Balení</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Zákazníci</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Řádky komentáře</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Měrné jednotky</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Další daně</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Měny</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stanice</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Ceny tras</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Info o parkování</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Komunikační parametry</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>Od čísla</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>Do čísla</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Načíst rozsah</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Naprogramovat rozsah</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Přesná data</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Obsahující data</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Zkontrolovat duplicitní čárové kódy.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Zkontrolovat kódy</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Může být nutné nasadit servisní propojku</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Obnovit hesla</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Naprogramovat</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Načíst všech 10000 stanic</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Uzávěrky</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Nový
dokument</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Vytvořit nový dokument</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Otevřít
dokument</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Otevřít existující dokument</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Uložit
dokument</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Uložit dokument</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Uložit pod jiným názvem</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Importovat komunikační parametry</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Exportovat komunikační parametry</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Nový
řádek</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Načíst
tabulku</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Naprogramovat
tabulku</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Načíst
vše</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Naprogramovat
vše</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Smazat
vybrané</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Zjistit stav zařízení</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Stav
zařízení</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Nastavení GPRS</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Vyměnit SD kartu</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Daně z provize</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>DIČ/RČ</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Načíst stanice v rozsahu</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Smazat vybrané kódy PLU</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Změnit obrázek vybraného PLU</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Smazat údaje vybraného odběratele</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Změnit cenu vybraných kódů PLU</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Smazat vybranou měnu</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Znovu inicializovat měny</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Smazat údaje vybrané trasy</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Smazat údaje všech tras</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Smazat údaje vybrané stanice</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Smazat údaje všech stanic</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Katalog produktů není dostupný</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Načíst ze serveru</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Zkontrolujte, zda je nasazena servisní propojka a zařízení je v režimu &apos;Servis&apos;.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>s uplynulo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Soubory typu</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Hledání známých zařízení..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>K provedení této akce musí být k počítači připojena tiskárna.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Daň z provize</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Daňová skupina</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>FISKÁLNÍ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>Propojení PLU</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>Při načítání došlo k chybám:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>Při programování došlo k chybám:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Chcete naprogramovat všechna data do zařízení?
(Předchozí data budou nahrazena daty z aktuálních tabulek)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Programování jednotlivého řádku není povoleno.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Duplicitní čárový kód</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>Nalezeny duplicitní čárové kódy: %1 z %2.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Duplicitní položky byly v tabulce vybrány.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Mezi %1 PLU v tabulce nebyly nalezeny žádné duplicitní čárové kódy.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Chcete znovu inicializovat data všech měn?
(Dříve zapsaná data budou nahrazena výchozími)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Měny byly úspěšně znovu inicializovány.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Nezdařilo se - </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Chcete zavřít aktuální dokument?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Patička</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hotovo</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>částečně hotovo</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nehotovo</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Řádek %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Řádek %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: jeho data jsou pro jeden příkaz příliš dlouhá (nejvýše %2 bajtů)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; záznam zůstává pod svým starým číslem %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; jeho zpětné naprogramování pod starým číslem %1 se nezdařilo:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Mějte na paměti, že text zadaný do pole &apos;Patička&apos;</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>bude vytištěn mezi znaky &apos;# &apos; &apos; #&apos;</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Například</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>       Těšíme se na shledanou!       </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>bude vytištěno:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Systémové úložiště hesel není dostupné: klíč API a heslo proxy platí jen pro tuto relaci a nebudou uloženy.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Dokument otevřen</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Uložit databázi</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Otevřít existující databázi</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Databázové soubory (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Soubory XML (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Uložení do %1 nahradí tyto tabulky, které z něj nebyly načteny; jejich obsah bude ztracen:
%2

Přesto uložit?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Ukládání dokumentu</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Dokument uložen</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Tyto tabulky z %1 nebyly načteny; jejich karty zůstávají prázdné:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportování...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importování...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Programování systémových parametrů</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Oddělení</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Programování oddělení</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>Kódy PLU</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>Programování kódů PLU</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Operátoři</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Programování operátorů</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Programování řádků</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Daně</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Programování daňových skupin</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Platby</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Programování plateb</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Balení</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Programování balení</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Údaje odběratelů</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Programování údajů odběratelů</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Programování měn</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>Tabulka kódů PLU je prázdná.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Tabulka zákazníků je prázdná.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Tabulka komunikačních parametrů je prázdná.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Soubor %1 nelze otevřít pro zápis.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>Řádek %1, sloupec %2 (%3) obsahuje znak U+%4, který soubor XML nemůže obsahovat. Nic nebylo exportováno.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Soubor %1 nelze otevřít pro čtení.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>Soubor %1 není souborem tabulky.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>Soubor %1 není správně utvořený XML (řádek %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Import byl zastaven na řádku %1: řádek je prázdný.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Databázi nelze otevřít</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: není tabulka</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: jiné sloupce, než zapisuje tento program (soubor jiné verze)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Ukládání zrušeno; soubor nebyl změněn.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Zvolit složku</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Vyhledání v katalogu produktů se nezdařilo</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Načítání -</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programování -</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Nenaprogramováno, aby si zařízení ponechalo svá data:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>Akce &apos;Naprogramovat vše&apos; byla zrušena:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>Akce &apos;Načíst vše&apos; byla zrušena:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Nenaprogramováno - jeho načtení se nezdařilo</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Nenaprogramováno - načítání tabulky bylo zastaveno před jejím koncem</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Nenaprogramováno - nikdy nenačteno ze zařízení</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Načítání systémových parametrů</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Načítání oddělení</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Načítání operátorů</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Načítání řádků</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Načítání daňových skupin</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Načítání plateb</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Načítání balení</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Načítání údajů odběratelů</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>Načítání kódů PLU</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Načítání měn</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>Pořadové číslo FD v prodejně</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Zadejte 2 číslice (výchozí 01). Možné hodnoty: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - protokol &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - rezervováno</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - protokol &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Plán automatické denní uzávěrky Z</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Hodina a minuty automatické denní uzávěrky Z (výchozí 0000). Při hodnotě 0000 a vytištěných účtenkách zapíše pokladna ve 23:59:59 dne poslední účtenky úplnou denní finanční uzávěrku do EJT a do FP a vytvoří k ní doklad. Při hodnotě 1705 a vytištěných účtenkách zapíše pokladna v 17:05 dne poslední účtenky úplnou denní finanční uzávěrku do EJT a do FP a vytvoří k ní doklad.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Nepoužito.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Programování..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Načítání..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>Řádek %1, sloupec %2 (%3) obsahuje znak U+%4, který soubor CSV nemůže obsahovat. Nic nebylo exportováno.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>přerušeno chybou spojení:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>ze zařízení nebylo nic načteno</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Číslo zařízení</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Druh dokladu</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Číslo dokladu</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Datum/čas dokladu</translation>
    </message>
    <message>
        <source>UNP</source>
        <translation>UNP</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Množ.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Celková částka</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Č. faktury</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>EIK příjemce</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Číslo vrácené účtenky</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Číslo vrácené faktury</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Důvod vrácení</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Pokus o export prázdných dat.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>Soubor %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>Uložit soubor EJT</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Soubory BIN (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Soubory obrázků (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Uložit soubor BIN</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Restartovat program nyní pro práci se zemí %1?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Program pokračuje se zemí %1; při příštím spuštění nabídne %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n chyba</numerusform>
            <numerusform>%n chyby</numerusform>
            <numerusform>%n chyb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n řádek, jehož načtení se nezdařilo</numerusform>
            <numerusform>%n řádky, jejichž načtení se nezdařilo</numerusform>
            <numerusform>%n řádků, jejichž načtení se nezdařilo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n řádek načítání zastaveného před koncem tabulky</numerusform>
            <numerusform>%n řádky načítání zastaveného před koncem tabulky</numerusform>
            <numerusform>%n řádků načítání zastaveného před koncem tabulky</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n řádek nikdy nenačtený ze zařízení</numerusform>
            <numerusform>%n řádky nikdy nenačtené ze zařízení</numerusform>
            <numerusform>%n řádků nikdy nenačtených ze zařízení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n řádek bez hesla operátora</numerusform>
            <numerusform>%n řádky bez hesla operátora</numerusform>
            <numerusform>%n řádků bez hesla operátora</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>Prohlížeč kopií EJT</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Program pokračuje se zemí %1; při příštím spuštění otevře %2 bez dotazu.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>Záhlaví souboru %1 nemá sloupec „%2“ na místě %3: sloupec chybí nebo není na svém místě. Nic nebylo importováno.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Uzávěrka operátorů</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ uzávěrky</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Uzávěrka X</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Načíst do souboru</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Zkrácený formát uzávěrky.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Zkrácený formát</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Úplný formát uzávěrky.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Úplný formát</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Zadejte heslo</translation>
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
        <translation>Periodická uzávěrka oddělení</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ uzávěrky</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Uzávěrka X</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Tisk diagnostických informací</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Změnit displej tiskárny</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Typ displeje</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Displej 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - bez propojky !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - poloha 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - bez propojky !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Displej 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - poloha 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - poloha 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - není</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Displej STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>Abyste nepoškodili tiskárnu ani displej,&lt;br&gt;před naprogramováním tiskárny na nový displej odpojte současný displej !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Systémový parametr</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Systémové parametry se nepodařilo změnit: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>Délka dat %1 systémového parametru %2 neodpovídá zadané délce %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Napájecí deska JP102 - poloha 1-2 (ze strany USB)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Napájecí deska JP102 - poloha 2-3 (ze strany konektoru DC)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Změna displeje proběhla úspěšně.

Zkontrolujte znovu propojky,
restartujte tiskárnu
a připojte nový displej.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Velikost displeje %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Znaky displeje od %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Čtení systémového parametru %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Zápis systémového parametru %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Systémové parametry byly zapsány.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Ne všechny systémové parametry byly zapsány.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Změna displeje nebyla dokončena:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Zvolit soubor</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Hledat v:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Název &amp;souboru:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Soubory typu:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Adresář:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dopředu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadřazený adresář</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Pohled se seznamem</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Podrobný pohled</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Vybrat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Najít adresář</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Adresáře</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nová složka</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Ukázat skryté soubory</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Naposledy navštívené</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Jít zpět</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Jít dopředu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Jít do rodičovského adresáře</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Změnit na režim pohledu se seznamem</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Změnit na režim s podrobným pohledem</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Postranní panel</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Seznam míst a záložek</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Soubor %1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Jste si jistý, že %1 chcete smazat?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Soubor se nepodařilo nalézt.
Ověřte, prosím, že byl zadán správný název souboru.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Adresář se nepodařilo nalézt.
Ověřte, prosím, že byl zadán správný název adresáře.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum změny</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Můj počítač</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Soubory BIN (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Zvolit složku</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Soubory typu</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Ukázat podrobnosti...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skrýt podrobnosti...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>vrácení</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;HOTOVOST&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;ŠEK&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;kupón&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;externí kupóny&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;obaly&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;interní služba&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;škoda&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;kreditní / debetní karty&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;bankovní převody&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;NHIF&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;rezervováno 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Zóna 0 - platby pouze v BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> V BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Zóna 1 - platby pouze v BGN, součty se tisknou i v EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Zóna 2 - platby pouze v EURO, součty se tisknou i v BGN (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> V EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Zóna 2 - platby pouze v EURO, součty se tisknou i v BGN (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Zóna 3 - platby pouze v EURO</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Datum je dřívější než datum předchozího dokladu</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Celkový obrat</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Obrat</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>makedonské výrobky</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Celkový obrat vrácení</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>vrácení</translation>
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
        <translation>Celkový obrat minerálních olejů</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Celkové množství minerálních olejů</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Fiskální účtenka</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Zpracování přečtených dat...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Uzávěrka X</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Uzávěrka Z</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Uzávěrka</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Servisní doklad</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Výpis z FP</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Chyba CMOS</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Vložená nebo vybraná částka</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Kopie účtenky</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Data pro NAP</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Prodej</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Vrácení - reklamace</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Vrácení - chyba operátora</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Vrácení - jiný důvod</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Uložit vše</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ano, &amp;vše</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e, žádné</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrátit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Neplatná data pro kód Data Matrix. Délka: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Neplatná data pro QR kód. Délka: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Neplatná vstupní data</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Čtení EJT ze zařízení bylo zastaveno.</translation>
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
        <translation>V zařízení nejsou data pro účtenku</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Účtenku nelze uložit jako obrázek</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo prodeje NAP</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Prodeje</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Umístění výstupního souboru:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Tisk na zařízení</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Prodat</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Jablečný koláč</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Chléb</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Dort</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Bonbon</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Káva</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Zmrzlina</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Džus</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Úsměv</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Čaj</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Hračka</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Fiskální účtenka je v zařízení stále otevřena.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Podporuje režim eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Registrováno pro práci v režimu eShop</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Fiskální účtenka není otevřena</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Cena zboží nebyla nalezena</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Fiskální účtenka není uzavřena</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Neplatná vstupní data</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Čtení EJT ze zařízení bylo zastaveno.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>odpověď</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Příkaz nelze přečíst</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Použijte hodnoty od %1 do 254 nebo od 0x%2 do 0xFE</translation>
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
        <translation>Nový</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nový řádek</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Načíst vzorovou šablonu s příkazy posuvu řádku</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Zastavit při první chybě</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Prodleva mezi příkazy</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Prodleva mezi po sobě jdoucími příkazy tabulky (0 až 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Opakovat vše / prodleva opakování</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Opakovat všechny příkazy tabulky</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Prodleva před opakováním všech příkazů tabulky (0 až 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>Soubor KTest otevřen</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Chcete zavřít aktuální dokument?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>Soubor KTest nelze přečíst</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>Soubor KTest nelze zapsat</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>Soubor KTest uložen</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Další příkazy</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - opakovat příkazy až po END LOOP tolikrát, kolik udává Data</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - konec opakovaných příkazů</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - čekat tolik milisekund, kolik udává Data</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - zastavit</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Zvláštní znaky v Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - libovolný bajt od 0x01 do 0xFF dvěma šestnáctkovými číslicemi, např. \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Port zařízení nelze otevřít.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>Obsah souboru KTest byl změněn.
Chcete před ukončením uložit změny?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Otevírání zastaveno; načtené řádky: %1. Zbytek souboru není v tabulce</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Vyměnit SD kartu</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Výměna kvůli poškození starého EJT</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změna</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Nastavení serveru NCT / proxy</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>Při ukládání PLU načítat jejich názvy ze serveru NCT</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Používání služeb serveru NCT</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Použít klíč API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Klíč API</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Použít proxy</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>IP proxy serveru</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>Například: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>Například: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Proxy s ověřením</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Uživatel proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Heslo proxy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Číslo zařízení</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Číslo FP</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Modifikace firmwaru</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Kontrolní součet firmwaru</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Délka řádku tiskárny</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Délka řádku komentáře</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Délka názvů</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Délka názvů plateb</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Počet oddělení</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Počet kódů PLU</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Počet operátorů</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Počet daní</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>První daň je upravitelná</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>První neupravitelná daň</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Počet plateb</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Počet paliv</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Šířka grafického loga</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Výška grafického loga</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Nic nedělat</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Dialog nastavení</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Vypočítat kontrolní součet</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Nastavení komunikace</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Komunikační port</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Komunikační port Bluetooth</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Model OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Jazyk programu</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Restart s právy správce</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Načíst ze zařízení</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Fiskalizováno</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Nefiskalizováno</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Reg. číslo</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>PIN dodavatele</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Zvolte &apos;Komunikační port&apos; a &apos;Přenosová rychlost&apos; a potom stiskněte tlačítko &apos;Načíst ze zařízení&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Zvolte model (název zařízení).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Zvolte port COM.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Připojování k</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Zvolený port COM (%1) není aktivní nebo jej nelze otevřít.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Připojeno k</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Neodpovídá</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Zařízení nepřijalo data odeslaná z počítače (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Nerozpoznaný model pro %1 %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>Předchozí fiskální účtenka není uzavřena.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Stornovat účtenku</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Předchozí nefiskální doklad není uzavřen.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Uzavřít účtenku</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Chyba při čtení ze zařízení.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Země zařízení se liší od
země nastavené v aplikaci.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Zvolená v aplikaci: %1
Hlášená zařízením: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Údaje z QR kódu zákazníka</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Tisknout QR kód pro zákazníka (systémový parametr 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Řádek komentáře na začátku</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Řádek komentáře na konci</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Číslo zařízení</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Číslo dokladu</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Datum a čas dokladu</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Prodeje</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Celková částka</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Celková sleva</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Celková přirážka</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Číslo oddělení</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>Číslo PLU</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Text/název prodeje</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Částka (množství x cena)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Daňová skupina</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Vyberte řádek pro tlačítko</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Již existuje pole</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>v šabloně</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>musí být vždy na začátku šablony</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>musí být vždy na konci šablony</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Zařízení tento příkaz nepodporuje.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Nejprve načtěte</translation>
    </message>
    <message>
        <source>button</source>
        <translation>tlačítko</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: hodnota je pro jeden příkaz příliš dlouhá (nejvýše %2 bajtů)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>HOTOVOST</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>ŠEK</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>kupón</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>externí kupóny</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>obaly</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>interní služba</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>škoda</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>kreditní / debetní karty</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>bankovní převody</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>NHIF</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>rezervováno 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>pevná</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimální</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximální</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>Nepoužito</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Volná hodnota</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Pokus</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Chcete počkat déle?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Operace se nezdařila</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Zápis dat do fiskální paměti se nezdařil</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Chyba komunik.</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Přerušeno uživatelem</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Chyba analýzy</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Chyba analýzy (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>V odpovědi zařízení chybí &apos;P&apos;</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Chyba vstupu</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Příkaz není v aktuálním režimu povolen - přejděte do vhodného režimu (fiskální tiskárna, servis, PC nebo jiný)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Žádné oddělení</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Chyba SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Naprogramování loga se nezdařilo</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Chyba vstupu/výstupu souboru</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Neodpovídá</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Max. počet odeslání</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Předchozí operace stále probíhá</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> Komunikační port odebrán</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Zařízení nepřijalo data odeslaná z počítače (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Chyba analýzy (jiný příkaz v odpovědi)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Chyba analýzy (jiná sekvence v odpovědi)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Chyba analýzy stavových bajtů</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. Ve FP nezbývají žádné volné záznamy.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> V aktuálním stavu zařízení nelze zahájit relaci</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Prázdná odpověď</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>Načítání názvu PLU ze serveru...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Chyba analýzy - zadejte stanici</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Chyba analýzy - zadejte název PLU</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Chyba analýzy - nalezena nepovolená data</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Přeskočeno - prázdné pole</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Chyba aplikace</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Chyba analýzy - zadejte cenu v celých číslech</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> Ke změně údajů operátora je nutné zadat jeho aktuální/staré heslo</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Chybné servisní heslo</translation>
    </message>
    <message>
        <source>other</source>
        <translation>jiné</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Komunikační zařízení nelze otevřít: %1 - chyba %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Komunikační zařízení nelze nakonfigurovat: %1 - chyba %2 (%3).</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Nový řádek</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Naprogramovat vybrané</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Načíst vybrané</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Naprogramovat tabulku</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Načíst tabulku</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analyzovat stav</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
