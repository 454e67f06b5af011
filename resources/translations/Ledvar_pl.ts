<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Przegląd roczny</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Wolne rekordy</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Data ostatniego przeglądu rocznego</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Status specjalny</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Czy chcesz odnowić przegląd roczny
dla bieżącego urządzenia?</translation>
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
        <translation>Typ raportu</translation>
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
        <translation>Drukuj wszystkie zaprogramowane kody PLU</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Drukuj wszystkie zaprogramowane nieopodatkowane kody PLU</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Drukuj wszystkie sprzedane nieopodatkowane kody PLU</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Drukuj wszystkie niesprzedane kody PLU</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Skrócony format raportu</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Pełny format raportu</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format pełny</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Urządzenia z ustawieniami Bluetooth</translation>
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
        <translation>Czytnik kodów kreskowych</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Test komunikacji</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Pobranie statusu terminala&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;lub statusu i parametrów&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;wcześniej wykonanej płatności.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Zakończ ostatnią transakcję</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ta metoda służy do rozpoczęcia rozliczenia&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;i wydruku potwierdzenia w terminalu.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Każdą pomyślnie autoryzowaną transakcję&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;należy zakończyć tą metodą.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Jeśli wywołujący wyśle nowe żądanie zakupu&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;przed zakończeniem ostatniej transakcji,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;terminal zwróci błąd.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Anuluj ostatnią transakcję</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ta metoda służy do uruchomienia&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;automatycznej procedury odwrócenia&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transakcji w terminalu. Metodę&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;można zastosować do ostatniej pomyślnie autoryzowanej&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transakcji, która nie została zakończona.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Wyślij plik dziennika</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Wysłanie pliku dziennika&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;z terminala&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;na serwer myPOS.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Jeśli chcesz używać więcej niż jednej płatności z protokołem &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt;, możesz zaprogramować kolejną na karcie &lt;span style=&quot; font-weight:700;&quot;&gt;Płatności&lt;/span&gt;. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Nazwa płatności musi zaczynać się od &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Na przykład: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, z &apos;Nr tagu dla NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - karty kredytowe / debetowe&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Waga BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Waga Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Waga CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Adres MAC (tylko do odczytu)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>To urządzenie nie ma ustawień urządzeń peryferyjnych Bluetooth.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>powiązana z płatnością</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>płatność do zmiany na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Jedna płatność %1 zostanie zaprogramowana na wybranej przez Ciebie pozycji.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Jedna płatność %1 została zaprogramowana na wybranej przez Ciebie pozycji.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Zaprogramowano płatności %2: %1.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Płatność %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Nr tagu dla NAP</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Wybierz &apos;%1&apos; lub &apos;%2&apos; dla &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Wybierz &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Płatność</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Wybierz płatność, która ma zostać nadpisana</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Najpierw odczytaj</translation>
    </message>
    <message>
        <source>button</source>
        <translation>przycisk</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>Adres MAC składa się tylko z cyfr szesnastkowych, najwyżej 12.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Nieużywany</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Wolna wartość</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Rekord z błędnym CRC</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport dobowy &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Błąd CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Zmiana stawek podatku</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Zmiana przecinka dziesiętnego</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Zmiana nagłówka</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Pamięć fiskalna odłączona</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Drukarka odłączona</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Błąd karty SD</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID pamięci fiskalnej</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Dane dodatkowe</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Koniec używania PF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Zmiana identyfikatora CID karty SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID danych terminala</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Zmiana oprogramowania</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Otrzymano polecenie END</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Zmiana waluty</translation>
    </message>
    <message>
        <source>record</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Aby wykonać tę czynność, urządzenie musi być podłączone do komputera.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Nierozpoznane dane</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Rekord o błędnej długości</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Rekord o błędnym typie</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Licznik paragonów</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>fiskalne</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>zwroty</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Łączny licznik paragonów</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Licznik zerowań</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Łączny licznik zerowań</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Obrót całkowity</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Płatności</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Zaokrąglenie obrotu sprzedaży</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Zaokrąglenie obrotu zwrotów</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabaty</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Narzuty</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Wpłata (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Wypłata (PO)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>szt.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Suma &apos;GOTÓWKA&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Dane nieprzeanalizowane</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Obrót całkowity grup podatkowych</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Obrót grupy podatkowej</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>Grupa podatkowa VAT</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Numer paragonu</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Bieżący numer EJT</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Stawka podatku</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Stała pozycja</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Numer wiersza nagłówka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>wystąpienia</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>naprawy</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Hasło SD</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Licznik raportów Z </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Nr paragonu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Numer FD</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Numer PF</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Kod ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Nr rej.</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>Typ VAT</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Uszkodzony rekord</translation>
    </message>
</context>
<context>
    <name>CFmHelperBG</name>
    <message>
        <source>EIK according to BULSTAT</source>
        <translation>EIK wg BULSTAT</translation>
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
        <translation>numer serwisowy</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Przepełnienie PF</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Zmiana właściciela</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Zakończenie rejestracji</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Złomowanie</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Uszkodzenie PF uniemożliwiające jej odczyt</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Błędny rekord w PF</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Błąd przy uruchomieniu</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>Po zakończeniu testów terenowych</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Czasowe zawieszenie działalności</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Numer FD</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Numer PF</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>NIP</translation>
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
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Stała pozycja</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Numer wiersza nagłówka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Data wystąpienia</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Data naprawy</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Przyczyna zmiany</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Hasło SD</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport dobowy &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Dane dodatkowe</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Błąd CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Zmiana stawek podatku</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Zmiana przecinka dziesiętnego</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Zmiana nagłówka</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Pamięć fiskalna odłączona</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Drukarka odłączona</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Błąd karty SD</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID pamięci fiskalnej</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Koniec używania PF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Zmiana identyfikatora CID karty SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID danych terminala</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Zmiana oprogramowania</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Zmiana parametru waluty</translation>
    </message>
    <message>
        <source>record</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Obrót grupy podatkowej</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Kwota obrotu grupy podatkowej</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Uszkodzony</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Stawka podatku</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Numer paragonu</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Bieżący numer EJT</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Obrót całkowity</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Zwrot - reklamacja</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Zwrot - błąd operatora</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Zwrot - inna przyczyna</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>szt.</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>na kwotę</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Obrót zwrotów</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabaty</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Narzuty</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Wpłata (RA)</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Wypłata (PO)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Płatność</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Dane nieprzeanalizowane</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Obrót całkowity grup podatkowych</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Płatności</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>RAPORT ŁĄCZNY</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Sumy nie zostały przeliczone: kurs wymiany wynosi 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Brak danych dodatkowych pod adresem</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Opis bieżącego parametru waluty</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Kurs wymiany waluty</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Sumy nie zostały przeliczone: rekord jest uszkodzony</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Kod rejestracyjny urządzenia</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport dobowy &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Błąd CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Zmiana stawek podatku</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Stawka podatku</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Przegląd roczny</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Otrzymano polecenie END</translation>
    </message>
    <message>
        <source>record</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Rekord z błędnym CRC</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Rekord o błędnej długości</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Rekord o błędnym typie</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Nierozpoznane dane</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>SPRZEDAŻ</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>ZWROTY SPRZEDAŻY</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>ZAKUPY</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>ZWROTY ZAKUPÓW</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>CRC32</source>
        <translation>CRC32</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Numer FD</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Nr rej.</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Hasło urzędu skarbowego</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Stała pozycja</translation>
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
        <translation>Błąd CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Zmiana stawek podatku</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Stawka podatku</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Zmiana przecinka dziesiętnego</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Zmiana identyfikatora CID karty SD</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Hasło SD</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>Korekta VAT</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport dobowy &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Kwota wpłacona</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Kwota wypłacona</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Kwota nienulowalna</translation>
    </message>
    <message>
        <source>record</source>
        <translation>rekord</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Nr ser.</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Stała pozycja</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Numer wiersza nagłówka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>Hasło SD</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport dobowy &apos;Z&apos;</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Błąd CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Zmiana stawek podatku</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Zmiana przecinka dziesiętnego</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Zmiana numeru identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Zmiana identyfikatora CID karty SD</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID danych terminala</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Koniec używania PF</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Numer FD</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Numer PF</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>Kod ID</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Stawka podatku</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Stała pozycja</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Licznik raportów Z</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Łączny licznik paragonów fiskalnych</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Łączny licznik paragonów zwrotu</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Paragony fiskalne w raporcie / licznik łączny</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Paragony zwrotu w raporcie / licznik łączny</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>Licznik CMOS w raporcie / licznik łączny</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Obrót całkowity</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>zaokrąglony</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Obrót łączny płatności gotówką</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Obrót łączny innych płatności</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Obrót łączny zwrotów</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport dobowy &apos;Z&apos;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>RAPORT FISKALNY DOBOWY</source>
        <translation>RAPORT FISKALNY DOBOWY</translation>
    </message>
    <message>
        <source>Date Begin Sale</source>
        <translation>Data początku sprzedaży</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Data końca sprzedaży</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>SP.OP.</translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>SP.ZW.</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>SUMA PTU</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>SUMA NAL.</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>ILOŚĆ ZEROWAŃ RAM</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>WYKONANO ZMIANY W BAZIE TOWARÓW</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>ILOŚĆ ANUL. PARAGONÓW</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>WART. ANUL. PARAGONÓW</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>IL.PARAGON.</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Nazwa waluty</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Suma grupy podatkowej</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Rekord o błędnej długości</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Rekord o błędnym typie</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Rekord z błędnym CRC</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Nierozpoznane dane</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Nie można odczytać obrazu pamięci fiskalnej: jest za krótki lub nie jest tekstem szesnastkowym.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Raport okresowy z PF</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>NARASTAJĄCO</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Numer FD</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Stała pozycja</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Błąd CMOS</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>PRZEKROCZONY LIMIT ZEROWAŃ CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Zmiana stawek podatku</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Stawka podatku</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Koniec używania PF</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>KONIEC REKORDÓW PF</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Zmiana identyfikatora CID karty SD</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowy</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>istnieje</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>kopia</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>zamknięty</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pełny</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>wymuszone zamknięcie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Raport dobowy &apos;Z&apos; - pierwszy numer</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Raport dobowy &apos;Z&apos; - ostatni numer</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Raport dobowy &apos;Z&apos; - pierwsza data</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Raport dobowy &apos;Z&apos; - ostatnia data</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ZAMKNIĘTO</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>PRZYCZYNA ZAMKNIĘCIA</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Zmiana oprogramowania</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Zmiana waluty</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>RAPORT ŁĄCZNY</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>OKRESOWY</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>MIESIĘCZNY</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>W MIESIĄCU</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>Nie znaleziono rekordów dla wybranego okresu</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Nie znaleziono rekordów dla wybranych numerów raportów</translation>
    </message>
    <message>
        <source>record</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Raporty dobowe brakujące w pamięci</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Uszkodzony raport dobowy, pominięty w sumach</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Uszkodzone raporty dobowe, pominięte w sumach</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Uszkodzony</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>nierozpoznany typ rekordu</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Rekord początkowy</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Kod rejestracyjny urządzenia</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Stała pozycja</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Numer wiersza nagłówka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Raport dobowy &apos;Z&apos;</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Paragon</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Nie można otworzyć pliku %1 do zapisu</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Spróbuj wybrać inny folder</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Nie można otworzyć pliku: %1. Błąd %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>Odczytano %1 z %2 bajtów pliku %3.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Raport paragonów (wg klienta)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Wybierz okres</translation>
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
        <translation>NIP klienta</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nazwa klienta</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Odczyt rozsz.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Numer paragonu</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Suma paragonu</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Rabat/narzut</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>Nr VAT</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>Nazwa PLU</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>Ilość PLU</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Wprowadź dane dodatkowe</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Kod akcji</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Kod kontrolny</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Kod serwisowy</translation>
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
        <translation>Polecenie testowe</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Kod polecenia</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Dane polecenia</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Wyślij ponownie ostatnie polecenie (z tym samym numerem sekwencji)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Pokaż cały paragon przy odczycie kodu QR poleceniem 116 / 0x74</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Folder pliku ostatniego paragonu (tylko dla polecenia 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Wysłane dane hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Dane odpowiedzi</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Dane odpowiedzi hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Nieprawidłowe dane wejściowe</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Użyj wartości od %1 do 254 lub od 0x%2 do 0xFE</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Wybierz firmę i kraj</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nie pytaj ponownie</translation>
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
        <translation>Raport dobowy</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ raportu</translation>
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
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Drukuj kody PLU</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Zapisz dane operatorów</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Skrócony format raportu</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Wydruk zbiorczy</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Pełny format raportu</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Wydruk szczegółowy</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Dni z ostrzeżeniem przed zablokowaniem urządzenia</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Blokada po dacie przeglądu</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Hasło serwisowe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Data przeglądu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Nieprawidłowa wartość lub nie ustawiono</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Odczyt nie odczytał wszystkich pól: wypełnij każde z nich, aby je ustawić.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Informacje o bieżącym dniu</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Ostatni rekord Z</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Nr następnego dokumentu</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Nr następnej faktury</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Data ostatniego przeglądu rocznego</translation>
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
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Suma płatności</translation>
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
        <translation>Nieaktywny</translation>
    </message>
</context>
<context>
    <name>DeptsRepDialog</name>
    <message>
        <source>Departments Report</source>
        <translation>Raport działów</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ raportu</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Okresowy raport Z</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Okresowy raport X</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>Raport X</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Drukuj wszystkie działy</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Skrócony format raportu.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Pełny format raportu.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format pełny</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Ta operacja spowoduje przepełnienie</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Nieprawidłowe powiązanie podatkowe</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Nie masz uprawnień do wykonania kolejnych transakcji na tym paragonie</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Nie masz uprawnień do wykonania kolejnych płatności na tym paragonie</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Próba rejestracji sprzedaży z zerową kwotą</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Próba rejestracji sprzedaży po rozpoczęciu płatności</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>Nie masz uprawnień do wybranej operacji</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Powiązanie podatkowe wyłączone</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Numer faktury nieograniczony</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Błędna data/godzina</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Wprowadzono więcej niż jeden przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Za dużo znaków plus/minus</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Nieprawidłowa pozycja znaku plus/minus</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Nieprawidłowy znak - na przykład kod kreskowy zawierający nie tylko cyfry</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Za dużo znaków po przecinku dziesiętnym</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Wprowadzono więcej znaków, niż jest dopuszczalne</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Próba wyjścia z trybu sprzedaży, gdy paragon fiskalny jest otwarty, ale nie ma płatności</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>W tej sytuacji naciśnięto niewłaściwy klawisz</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Wartość jest poza dopuszczalnym zakresem</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Narzut lub rabat jest zabroniony</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Operacja &apos;STORNO&apos; jest niemożliwa</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Próba głębokiego storna nieistniejącej transakcji</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Próba płatności przed otwarciem paragonu</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Próba sprzedaży PLU w ilości większej niż stan magazynowy</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Nieprawidłowa komunikacja między kasą a wagą elektroniczną</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Pusta nazwa</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Pamięć fiskalna jest zapełniona</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Pamięć fiskalna jest prawie zapełniona</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Nieprawidłowy kod kreskowy (błędna suma kontrolna)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Próba rejestracji sprzedaży lub raportu z zerowym kodem kreskowym</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Próba zaprogramowania PLU z wagowym kodem kreskowym</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Próba sprzedaży lub raportu z niezaprogramowanym kodem kreskowym</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Próba zaprogramowania już istniejącego kodu kreskowego</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Suma wagowego kodu kreskowego</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Taka sama nazwa</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Nieprawidłowy ciąg SHA1</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Nie zaprogramowano nazwy waluty</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Nie zaprogramowano nagłówka</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Nie zaprogramowano stawek podatku</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Brak układu</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>Karta SD nie jest pusta</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Nieprawidłowa karta SD</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>Karta SD - nie znaleziono pliku</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>Karta SD - nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>Karta SD - nadpisanie niemożliwe</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>Karta SD - błąd zapisu</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Nie wprowadzono certyfikatu</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Brak pamięci fiskalnej</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Nieprawidłowe dane w PF !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Błąd w rekordzie PF !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Błędny rozmiar PF !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Zmienił się rozmiar PF !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Wymagane dane serwera</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Otrzymano polecenie zakończenia</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Raport dobowy z tą samą datą</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Przepełnienie min.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Dobowy raport finansowy jest przepełniony</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Minęły ponad 24 godziny od pierwszego paragonu bez wykonania raportu dobowego Z</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Raport operatorów jest przepełniony</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Raport PLU jest przepełniony</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Przepełnienie raportu okresowego</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Bieżąca data jest późniejsza niż data przeglądu serwisowego</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>EJT jest przepełniony</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Przepełnienie maks.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Wymagany okresowy raport Z</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Przed wykonaniem żądanej operacji należy wykonać raport dobowy Z</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Przed wykonaniem żądanej operacji należy wykonać raport Z operatorów</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Przed wykonaniem żądanej operacji należy wykonać raport Z PLU/towarów</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Przed wykonaniem żądanej operacji należy wykonać raport Z kategorii</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>EJT nie jest pusty</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Zmiana wartości tego pola jest zabroniona</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>Moduł SAM nieaktywny</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>Inny moduł SAM</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>Brak modułu SAM</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Terminal - za mało miejsca</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Terminal - przekroczony czas</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Terminal - inny terminal</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Terminal - błędna odpowiedź</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Terminal - karta SIM zablokowana</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Przed wykonaniem żądanej operacji należy wykonać ręczną transmisję.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Terminal - inna karta SIM</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Terminal - komunikacja z serwerem</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Terminal - brak zezwolenia serwera</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Terminal - nieprawidłowe dane serwera</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>Plik FTP istnieje</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Wymagany Vantor</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Terminal nie jest pusty</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Terminal - komunikacja ID operatora</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Operacja zabroniona</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Nie wprowadzono wartości</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Nieprawidłowe ustawienia FTP</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>Zbliża się DRAVK</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Błędna karta SD</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>Karta SD zmieniona</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>Brak karty SD</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>Karta SD zapełniona</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>Karta SD pusta</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Brak papieru</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Przegląd roczny</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Brak karty SIM</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Wyślij dane na serwer</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Pobierz status urządzenia</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Analizuj status z tekstu</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Nieprawidłowy format tekstu bajtów statusu.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Wymagany format</translation>
    </message>
    <message>
        <source>or</source>
        <translation>lub</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Bajt statusu 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Bajt statusu 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Bajt statusu 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Bajt statusu 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Bajt statusu 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Bajt statusu 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Błąd składni</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Nieprawidłowe polecenie</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Data i godzina nie są ustawione</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Bez wyświetlacza zewnętrznego</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Błąd drukarki</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Błąd ogólny 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nieużywany</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Przepełnienie sum</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Polecenie zabronione</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Pamięć wyzerowana</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Zarezerwowane</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Błąd obcinacza</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Brak papieru</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Kończy się papier</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Brak papieru (JT)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Otwarty paragon fiskalny</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Kończy się papier (JT)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Otwarty wydruk niefiskalny</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Drukowanie włączone</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Błąd zapisu do PF</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Błędny rekord w PF</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>PF jest prawie zapełniona</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>PF jest zapełniona</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Błąd ogólny 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Przepełnienie PF</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Urządzenie jest ufiskalnione</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Stawki podatku są ustawione</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Numery seryjne są ustawione</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Otwarto sesję transmisji danych</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Kod błędu lub przepełnienie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Pobierz status</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Blokada po 24 h</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Niezerowy</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Raport dobowy</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatorów</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Język (wył. - rosyjski / wł. - kazachski)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>EJT zmieniony</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Czasowe wyrejestrowanie</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Liczba SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL serwera telekomunikacyjnego</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Najpierw odczytaj</translation>
    </message>
    <message>
        <source>button</source>
        <translation>przycisk</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: wartość jest za długa dla jednego polecenia (maksymalnie %2 bajtów)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Serwisowe wypełnianie rekordów</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Tryb serwisowy</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Wolne rekordy do pozostawienia</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Wolne rekordy</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>Rekordy błędów CMOS</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>Wiersze EJT</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Status specjalny</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Wypełnij rekordy</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Wprowadź dane w wymaganych polach.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Czy chcesz wypełnić
EJT bieżącego urządzenia</translation>
    </message>
    <message>
        <source> and FM</source>
        <translation> i PF</translation>
    </message>
</context>
<context>
    <name>EjtFreeLinesDialog</name>
    <message>
        <source>EJT Free Lines</source>
        <translation>Wolne wiersze EJT</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Wolne wiersze</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Odczytaj EJT z karty SD</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Wg numeru</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>Według numeru zwrotu</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>Według numeru wydruku niefiskalnego</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>Według raportu</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Wg daty    </translation>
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
        <translation>Rodzaj paragonów</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Paragony fiskalne</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>zwroty</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Dane tak, jak wydrukowano je na paragonie.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Format rozszerzony</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Dane uporządkowane do eksportu.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Eksportuj plik EJT do dokumentu      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Rodzaj dokumentu</translation>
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
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Nazwa pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Odczyt EJT z urządzenia został zatrzymany.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>Odczyt EJT z urządzenia nie powiódł się.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>Według numeru fiskalnego</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Czy zapisać dane odczytane przed zatrzymaniem?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Nieprawidłowe dane wejściowe</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Dane odczytane przed zatrzymaniem zostały zapisane.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>EJT odczytano pomyślnie.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Nie znaleziono paragonów dla</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Nie można otworzyć pliku %1 do zapisu.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Wybierz jedno z</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Nie można otworzyć pliku %1 do zapisu</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Obecnie wybrano: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Spróbuj wybrać inny folder</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>Kopia elektroniczna nadeszła bez wiersza końcowego i może być niekompletna.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Odczytaj EJT z karty SD</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>Wg numeru dokumentu</translation>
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
        <translation>Wg numeru raportu Z</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>Wg daty dokumentu</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Rodzaj paragonów</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Paragony fiskalne</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Zwrot</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Raporty Z</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Wszystkie paragony fiskalne</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Wydruki serwisowe</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Wpłaty / wypłaty</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>Raporty X</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Operacje serwisowe</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Rodzaj odczytu</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Dane tak, jak wydrukowano je na paragonie.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Format rozszerzony</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Dane uporządkowane do eksportu.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Eksportuj dane do pliku csv</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Lokalizacja pliku wyjściowego</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Odczytaj EJT z karty SD</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Wg numeru</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Wg daty    </translation>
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
        <translation>Rodzaj paragonów</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Paragony fiskalne</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Raport Z</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>Raport PF</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Niefiskalne</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Zwrot</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Dane tak, jak wydrukowano je na paragonie.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Format rozszerzony</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Dane uporządkowane do eksportu.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Odczyt EJT z karty SD</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>Numer karty SD</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>Od numeru:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>Do numeru:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>Od daty:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>Do daty:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Razem raportów:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>Wg towarów</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>Wg nr raportu</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>Wg okresu</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>Wg nazwy towaru</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Dokładna nazwa</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Zawiera nazwę</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Towary akcyzowe</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>Wg stawki VAT</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>Wg nazwy towaru i stawki VAT</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Tylko raporty</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Paragony fiskalne</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Paragony anulowane</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Dokumenty niefiskalne</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>Wg raportów</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Dane tak, jak wydrukowano je na paragonie.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Dane uporządkowane do eksportu.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format pełny</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>wg numeru raportu dobowego</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Wg numeru</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>wg daty raportu dobowego</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Wg daty    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>wg miesiąca raportu dobowego</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Wg miesiąca</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Wybierz dowolną datę z wybranego miesiąca</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Folder raportów</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Kolumn na stronę</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>z tabelą</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Zapisz raport(y) w pliku txt na dysku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Drukuj raport na drukarce komputera</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Raport okresowy z EJT</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>PRZEKROCZONY LIMIT ZEROWAŃ CMOS</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>ZMIANA WALUTY</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>WALUTA EWID.</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>POZ.</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>ILOŚĆ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>KWOTA</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>NUMER KARTY</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>NR UNIKATOWY</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>OD RAPORTU</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>DO RAPORTU</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>OD DATY</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>DO DATY</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATUS</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>OBRÓT</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Nie można otworzyć pliku %1 do zapisu</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Spróbuj wybrać inny folder</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Wprowadź nazwę towaru!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Raport można wykonać tylko za poprzedni miesiąc!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Wprowadź dane w wymaganych polach.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Zapis nie powiódł się.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Przed zapisem odczytaj PF.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Zapis PF z urządzenia przerwano.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Zapis danych PF z urządzenia nie powiódł się.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>Drukuj dane EJT</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>Drukuj dane PF</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Nie odczytano z folderu raportów:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: dokument %2 nie ma własnego zakończenia i nie został odczytany.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: wiersz dokumentu %2 nie ma zakończenia, więc dokumentu nie odczytano.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 nie jest liczbą i nie zostało odczytane.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: nie odczytano tekstu poza dokumentami: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: prowadzi poza folder raportów i nie został odczytany.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: nie można odczytać pliku lub jest on większy niż %2 MB.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informacje o parametrach waluty</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Bieżący parametr waluty</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Parametr waluty 0 - praca tylko w BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Parametr waluty 1 - praca tylko w BGN
i druk sumy w EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Parametr waluty 2 - praca tylko w EURO
i druk sumy w BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Parametr waluty 2 - praca tylko w EURO
i druk sumy w BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Parametr waluty 3
praca tylko w EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Kurs waluty</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Przejście z parametru 0 na 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Przejście z parametru 1 na 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Przejście z parametru 1 na 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Przejście z parametru 2 na 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Warunek raportu Z</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Potrzebny raport Z</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Raport Z niepotrzebny</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Usuń wszystkie daty</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Data ostatniego raportu Z w PF bez sprzedaży</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Czy na pewno zmienić parametr waluty
bieżącego urządzenia?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Pobierz informacje o firmware</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Obsługa trybu eShop przez urządzenie</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Obsługuje tryb eShop</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nieobsługiwane</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Rejestracja urządzenia do pracy w trybie eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Zarejestrowane do pracy w trybie eShop</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Niezarejestrowane</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Bieżąca wersja oprogramowania</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Ostatnia potwierdzona wersja oprogramowania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Nie można otworzyć pliku %1 do zapisu</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Spróbuj wybrać inny folder</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Plik jest większy niż pamięć fiskalna.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Zapis danych PF z urządzenia nie powiódł się.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Wprowadź dane w wymaganych polach.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Raport można wykonać tylko za poprzedni miesiąc!</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Skrócony format raportu okresowego</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Pełny format raportu okresowego</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>wg numeru raportu dobowego</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>wg daty raportu dobowego</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>wg miesiąca raportu dobowego</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Pobierz raport z PF</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Wyczyść okno</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Zapisz raport(y) w pliku txt na dysku</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Drukuj raport na drukarce komputera</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Analizowanie...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>PF odczytano pomyślnie.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Odczyt PF z urządzenia przerwano.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Odczyt PF z urządzenia nie powiódł się.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Przed zapisem odczytaj PF.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>PF zapisano pomyślnie.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Zapis PF z urządzenia przerwano.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Nie można przeanalizować pliku źródłowego: %1 - błąd %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Aby wykonać tę czynność, urządzenie musi być podłączone do komputera.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Analizę pliku przerwano.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>Dane PF przeanalizowano pomyślnie.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>Raport PF</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Wg numeru</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>Wg daty    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>Wg miesiąca</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>Wg szablonu</translation>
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
        <translation>Prosty</translation>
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
        <translation>Zewnętrzna karta SD</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Skrócony format raportu.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Raport zbiorczy</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Szczegółowy format raportu.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Raport szczegółowy</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Drukuj dane płatności</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Odczytaj PF</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Tworzenie raportu</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Szybki odczyt (stop na pustym bloku)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Odczytaj całą PF</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Skrócony format raportu okresowego</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format pełny</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Pełny format raportu okresowego</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Wg numeru</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>wg numeru raportu dobowego</translation>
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
        <translation>Wg daty    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>wg daty raportu dobowego</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Wg miesiąca</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>wg miesiąca raportu dobowego</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Wybierz dowolną datę z wybranego miesiąca</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Pobierz raport z PF</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Analizuj z pliku</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Wyczyść okno</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Zapisz raport(y) w pliku txt na dysku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Drukuj raport na drukarce komputera</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Kolumn na stronę</translation>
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
        <translation>z tabelą</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>odczytano pomyślnie.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Odczyt PF z urządzenia przerwano.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Tworzenie pliku XML nie powiodło się.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Odczyt PF z urządzenia nie powiódł się.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Nie można otworzyć pliku %1 do zapisu</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Obecnie wybrano: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Spróbuj wybrać inny folder</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Błędne hasło.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Opcja </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>działa tylko wtedy, gdy</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>jest wybranym kryterium</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Raport został zapisany na karcie SD urządzenia.</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Paliwa</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Programuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Podatek</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Krajowe</translation>
    </message>
    <message>
        <source>Naphtha</source>
        <translation>Nafta</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Il. sprz.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Suma sprz.</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Il. okr.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Suma okr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Programowanie paliw zatrzymane na wierszu %1 z %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Odczyt paliw zatrzymany na paliwie %1 z %2:%3</translation>
    </message>
</context>
<context>
    <name>GeoLocationDialog</name>
    <message>
        <source>Geolocation</source>
        <translation>Geolokalizacja</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Długość</translation>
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
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: wprowadź stopnie z maksymalnie czterema miejscami po przecinku, na przykład %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Najpierw odczytaj</translation>
    </message>
    <message>
        <source>button</source>
        <translation>przycisk</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>Ustawienia GPRS</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Protokół dynamicznej konfiguracji hosta</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP urządzenia</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Maska urządzenia</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Brama urządzenia</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>Adres MAC (tylko do odczytu)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>Nazwa punktu dostępu GPRS</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Numer telefonu banku</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>Użytkownik GPRS</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>Hasło GPRS</translation>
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
        <translation>Identyfikator sieci WiFi (SSID)</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Hasło WiFi</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP serwera</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port serwera</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID urządzenia</translation>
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
        <translation>Tylko odczyt</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Typ interfejsu</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Ilość danych do serwera skarbowego</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Nr pierwszego niewysłanego paragonu</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Wprowadź dane w wymaganych polach.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Sprawdź, czy założona jest zworka serwisowa i czy urządzenie jest w trybie &apos;Serwis&apos;.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Najpierw odczytaj</translation>
    </message>
    <message>
        <source>button</source>
        <translation>przycisk</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: wartość jest za długa dla jednego polecenia (maksymalnie %2 bajtów)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Pobierz dane GSM</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Międzynarodowy identyfikator abonenta komórkowego</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Międzynarodowy identyfikator abonenta komórkowego</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Międzynarodowy identyfikator urządzenia mobilnego</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Identyfikator karty z układem scalonym</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>Sygnał GSM</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>ID operatora GSM</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Po naciśnięciu przycisku naciśnij &apos;ST&apos; na klawiaturze urządzenia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Załaduj obraz</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Programuj obraz</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Konwertuj na czarno-biały</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Odwróć piksele</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Eksport do formatu BIN (384 x 144 dla KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Nie można odczytać:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Szerokość logo graficznego</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Wysokość logo graficznego</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Eksport do %1 nie powiódł się: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>Eksport do %1 zakończony powodzeniem.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Eksport zakończony powodzeniem.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Załaduj obraz dla wyświetlacza STM32L031</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Programuj obraz</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Konwertuj na czarno-biały</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Pokaż na wyświetlaczu</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Zmienia także odpowiedni parametr systemowy.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Ustaw jako domyślny</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Odwróć piksele</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Błędna suma kontrolna</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Nie udało się przekształcić obrazu przed wysłaniem do kasy.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Nie załadowano pliku.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Nie udało się załadować obrazu.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Obraz nie jest czarno-biały.
Naciśnij OK, aby go przekonwertować.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Nie załadowano obrazu.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Obraz nie jest czarno-biały
Najpierw go przekonwertuj.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Szerokość: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Wysokość: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Liczba kolorów: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Bajtów na linię</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Dokument został zmieniony.
Czy chcesz go zapisać?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Czy chcesz zamknąć program?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Zbudowano : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Aby wykonać tę czynność, urządzenie musi być podłączone do komputera.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Firma - dodatkowo</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Budynek</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Poczta</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Wiersz adresu</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Ormiański</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gruziński</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoński</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czeski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nieużywany</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Wolna wartość</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Nieaktywny</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Przerwane przez użytkownika</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Błąd komunikacji</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>DO WYBORU</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: wiersze %2 i %3 mają ten sam klucz &quot;%4&quot;; zachowano tylko wiersz %3.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Dokument został utworzony dla innego modelu (%1, kraj %2). Ustawienia podłączonego urządzenia zostają zachowane.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternatywny</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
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
        <translation>Cena</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Podatek</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Il. sprz.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Suma sprz.</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Il. okr.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Suma okr.</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Il. zwr.</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Suma zwr.</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Poj. trans.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Zwr. parag. sprz.</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Parag. zakupu</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Zwr. parag. zak.</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Parag. sprzed.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Płatność</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>J.m.</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Typ ceny</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Nazwa KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Cena sprzedaży</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Cena zakupu</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>NTIN</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>Nr opak.</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Dział</translation>
    </message>
    <message>
        <source>Categ.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Excise</source>
        <translation>Akcyza</translation>
    </message>
    <message>
        <source>Additional Tax Link</source>
        <translation>Dodatkowy podatek</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flaga</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Il. mag.</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>Kod HS</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Paragony fiskalne</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabaty</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Narzuty</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Storna</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Zaliczka</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Zwrot - reklamacja</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Zwrot - błąd</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Zwrot - inne</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Kurs wymiany do BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Nr tagu dla NAP</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Zaokrąglanie</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>BULSTAT</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Odbiorca</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Nabywca</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Adres - wiersz 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Adres - wiersz 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Adres - wiersz 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>NIP zapasowy</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Wiersz 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Wiersz 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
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
        <translation>ID KLIENTA</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>NAZWA KLIENTA</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Typ ID KLIENTA (VRN w starych urządzeniach)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Telefon KLIENTA (adres w starych urządzeniach)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Literowy skrót waluty</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Drukuj na paragonie</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Bazowa</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Kurs sprzedaży</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Kurs kupna</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Procent sprzedaży</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Procent kupna</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stacja</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Numer trasy</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Ze stacji</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>Do stacji</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Trasa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Nowy dokument</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Otwórz dokument</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Zapisz dokument</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Odczytaj wszystko</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Programuj wszystko</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Programuj zaznaczone</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Odczytaj zaznaczone</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Odczytaj tabelę</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Programuj tabelę</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nowy wiersz</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Raport dobowy</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Raport okresowy</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Raport okresowy</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Polecenie testowe</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Raport PLU</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatorów</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Raport PF</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Drukuj info diagnostyczne</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Pobierz datę i godzinę</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Raport działów</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Raport wg działów</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Wczytaj obraz logo</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Załaduj logo do urządzenia</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Wolne wiersze EJT</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Pobierz wolne wiersze EJT</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Importuj kody PLU</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Eksportuj kody PLU</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Odczytaj EJT z karty SD</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Raport paragonów (wg klienta)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Ustawienia kraju</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Zmień kartę SD</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Paliwa</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Odczytaj PF</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Zmień wyświetlacz drukarki</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>Ustawienia GPRS</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>Polecenia KTest</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Serwisowe wypełnianie rekordów</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Przegląd roczny</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Wyślij transmisję ręczną</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Informacje o bieżącym dniu</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Drukuj bieżące stawki podatku</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Importuj klientów</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Eksportuj klientów</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Pobierz dane GSM</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Data przeglądu</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Sprawdź parametry urządzenia/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Załaduj obraz dla wyświetlacza STM32L031</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Urządzenia z ustawieniami Bluetooth</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Pobierz informacje o firmware</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL serwera telekomunikacyjnego</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo sprzedaży NAP</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Uruchom ponownie z prawami administratora</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Importuj parametry GPRS</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Eksportuj parametry GPRS</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Pokaż folder plików dziennika</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Informacje z kodu QR klienta</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Informacje o parametrach waluty</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Ustawienia serwera NCT / proxy</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Geolokalizacja</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Parametry systemu</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Działy</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>Kody PLU</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operatorzy</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Wiersze logo</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Grupy podatkowe</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Płatności</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Opakowania</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Wiersze komentarza</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Jednostki miary</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Podatki dodatkowe</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Waluty</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stacje</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Ceny tras</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Info o parkingu</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Parametry komunikacji</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>Od numeru</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>Do numeru</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Odczytaj zakres</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Programuj zakres</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Dokładne dane</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Zawierające dane</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Sprawdź kody kreskowe pod kątem duplikatów.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Sprawdź kody</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Może być konieczne założenie zworki serwisowej</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Resetuj hasła</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programuj</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Odczytaj wszystkie 10000 stacji</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Nowy
dokument</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Utwórz nowy dokument</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Otwórz
dokument</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Otwórz istniejący dokument</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Zapisz
dokument</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Zapisz dokument</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Zapisz pod inną nazwą</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Importuj parametry komunikacji</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Eksportuj parametry komunikacji</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Nowy
wiersz</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Odczytaj
tabelę</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Programuj
tabelę</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Odczytaj
wszystko</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Programuj
wszystko</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Usuń
zaznaczone</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Pobierz status urządzenia</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Status
urządzenia</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Ustawienia GPRS</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Zmień kartę SD</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Podatki od prowizji</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>NIP/PESEL</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Odczytaj stacje z zakresu</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Usuń zaznaczone kody PLU</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Zmień obraz zaznaczonego PLU</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Usuń dane zaznaczonego nabywcy</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Zmień cenę zaznaczonych kodów PLU</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Usuń zaznaczoną walutę</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Zainicjuj waluty ponownie</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Usuń dane zaznaczonej trasy</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Usuń dane wszystkich tras</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Usuń dane zaznaczonej stacji</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Usuń dane wszystkich stacji</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Katalog produktów jest niedostępny</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Odczytaj z serwera</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Sprawdź, czy założona jest zworka serwisowa i czy urządzenie jest w trybie &apos;Serwis&apos;.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>s upłynęło</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Pliki typu</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Wyszukiwanie znanych urządzeń..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>Aby wykonać tę czynność, do komputera musi być podłączona drukarka.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Podatek od prowizji</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Grupa podatkowa</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>FISKALNY</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>Powiązanie PLU</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>Podczas odczytu wystąpiły błędy:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>Podczas programowania wystąpiły błędy:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Czy chcesz zaprogramować wszystkie dane do urządzenia?
(Poprzednie dane zostaną zastąpione danymi z bieżących tabel)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Programowanie pojedynczego wiersza jest niedozwolone.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Zduplikowany kod kreskowy</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>Znaleziono zduplikowane kody kreskowe: %1 spośród %2.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Zduplikowane pozycje zostały zaznaczone w tabeli.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Nie znaleziono zduplikowanych kodów kreskowych wśród %1 PLU w tabeli.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Czy chcesz ponownie zainicjować dane wszystkich walut?
(Poprzednio zapisane dane zostaną zastąpione domyślnymi)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Waluty zostały pomyślnie zainicjowane ponownie.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Niepowodzenie - </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Czy chcesz zamknąć bieżący dokument?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Stopka</translation>
    </message>
    <message>
        <source>done</source>
        <translation>wykonano</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>wykonano częściowo</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>nie wykonano</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Wiersz %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: dane są za długie dla jednego polecenia (maksymalnie %2 bajtów)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; rekord pozostaje pod starym numerem %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; ponowne zaprogramowanie pod starym numerem %1 nie powiodło się:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Pamiętaj, że tekst wprowadzony w polu &apos;Stopka&apos;</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>zostanie wydrukowany w otoczeniu znaków &apos;# &apos; &apos; #&apos;</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Na przykład</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>       Zapraszamy ponownie!       </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>zostanie wydrukowany:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Systemowy magazyn haseł jest niedostępny: klucz API i hasło proxy są przechowywane tylko w tej sesji i nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Dokument otwarty</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Zapisz bazę danych</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Otwórz istniejącą bazę danych</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Pliki bazy danych (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Pliki XML (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Zapis do %1 zastępuje te tabele, które nie zostały z niego odczytane; ich zawartość zostanie utracona:
%2

Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Zapisywanie dokumentu</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Dokument zapisany</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Te tabele z %1 nie zostały odczytane; ich karty pozostają puste:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Eksportowanie...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importowanie...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Programowanie parametrów systemu</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Działy</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Programowanie działów</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>Kody PLU</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>Programowanie kodów PLU</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Operatorzy</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Programowanie operatorów</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Programowanie wierszy</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Podatki</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Programowanie grup podatkowych</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Płatności</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Programowanie płatności</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Opakowania</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Programowanie opakowań</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Dane nabywców</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Programowanie danych nabywców</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Programowanie walut</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>Tabela kodów PLU jest pusta.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Tabela klientów jest pusta.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Tabela parametrów komunikacji jest pusta.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Nie można otworzyć pliku %1 do zapisu.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>Wiersz %1, kolumna %2 (%3) zawiera znak U+%4, którego plik XML nie może zawierać. Nic nie zostało wyeksportowane.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Nie można otworzyć pliku %1 do odczytu.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>Plik %1 nie jest plikiem tabeli.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>Plik %1 nie jest poprawnym plikiem XML (wiersz %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Import przerwany w wierszu %1: wiersz jest pusty.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Nie można otworzyć bazy danych</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: to nie jest tabela</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: inne kolumny niż zapisuje ten program (plik innej wersji)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Zapis anulowano; plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Wyszukiwanie w katalogu produktów nie powiodło się</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt -</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programowanie -</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Nie zaprogramowano, aby urządzenie zachowało swoje dane:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>Anulowano &apos;Programuj wszystko&apos;:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>Anulowano &apos;Odczytaj wszystko&apos;:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Nie zaprogramowano - odczyt się nie powiódł</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Nie zaprogramowano - odczyt tabeli przerwano przed jej końcem</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Nie zaprogramowano - nigdy nie odczytano z urządzenia</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Odczyt parametrów systemu</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Odczyt działów</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Odczyt operatorów</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Odczyt wierszy</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Odczyt grup podatkowych</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Odczyt płatności</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Odczyt opakowań</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Odczyt danych nabywców</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>Odczyt kodów PLU</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Odczyt walut</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>Kolejny numer FD w sklepie</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Wprowadź 2 cyfry (domyślnie 01). Możliwe wartości: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - protokół &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - zarezerwowane</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - protokół &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Harmonogram automatycznego raportu dobowego Z</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Godzina i minuty automatycznego raportu dobowego Z (domyślnie 0000). Przy wartości 0000 i wydrukowanych paragonach o 23:59:59 w dniu ostatniego paragonu kasa zapisze pełny dobowy raport finansowy w EJT i w PF oraz wygeneruje dla niego dokument. Przy wartości 1705 i wydrukowanych paragonach o 17:05 w dniu ostatniego paragonu kasa zapisze pełny dobowy raport finansowy w EJT i w PF oraz wygeneruje dla niego dokument.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Nieużywane.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Programowanie..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Odczyt..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>Wiersz %1, kolumna %2 (%3) zawiera znak U+%4, którego plik CSV nie może zawierać. Nic nie zostało wyeksportowane.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>przerwano przez błąd łącza:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>nic nie odczytano z urządzenia</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Numer urządzenia</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Rodzaj dokumentu</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Numer dokumentu</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Data/godzina dokumentu</translation>
    </message>
    <message>
        <source>UNP</source>
        <translation>UNP</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Kwota łączna</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Nr faktury</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>EIK odbiorcy</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Numer zwracanego paragonu</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Numer zwracanej faktury</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Przyczyna zwrotu</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Próba eksportu pustych danych.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>Zapisz plik EJT</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Pliki BIN (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Pliki obrazów (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Zapisz plik BIN</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Uruchomić program ponownie teraz, aby pracować z krajem %1?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Program działa dalej z krajem %1; przy następnym uruchomieniu zaproponuje %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n wiersz, którego odczyt się nie powiódł</numerusform>
            <numerusform>%n wiersze, których odczyt się nie powiódł</numerusform>
            <numerusform>%n wierszy, których odczyt się nie powiódł</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n wiersz odczytu przerwanego przed końcem tabeli</numerusform>
            <numerusform>%n wiersze odczytu przerwanego przed końcem tabeli</numerusform>
            <numerusform>%n wierszy odczytu przerwanego przed końcem tabeli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n wiersz nigdy nieodczytany z urządzenia</numerusform>
            <numerusform>%n wiersze nigdy nieodczytane z urządzenia</numerusform>
            <numerusform>%n wierszy nigdy nieodczytanych z urządzenia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n wiersz bez hasła operatora</numerusform>
            <numerusform>%n wiersze bez hasła operatora</numerusform>
            <numerusform>%n wierszy bez hasła operatora</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>Przeglądarka kopii EJT</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Program działa dalej z krajem %1; przy następnym uruchomieniu otworzy %2 bez pytania.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>Nagłówek pliku %1 nie ma kolumny „%2” na miejscu %3: brakuje kolumny lub nie jest ona na swoim miejscu. Nic nie zostało zaimportowane.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Raport operatorów</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ raportu</translation>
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
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Odczytaj do pliku</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Skrócony format raportu.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Format skrócony</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Pełny format raportu.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Format pełny</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Wprowadź hasło</translation>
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
        <translation>Okresowy raport działów</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Typ raportu</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Drukuj informacje diagnostyczne</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Zmień wyświetlacz drukarki</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Typ wyświetlacza</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Wyświetlacz 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - bez zworki !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - pozycja 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - bez zworki !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Wyświetlacz 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - pozycja 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - pozycja 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - brak</translation>
    </message>
    <message>
        <source>Display STM32L031</source>
        <translation>Wyświetlacz STM32L031</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>Aby nie uszkodzić drukarki ani wyświetlacza,&lt;br&gt;przed zaprogramowaniem drukarki do nowego wyświetlacza odłącz obecny wyświetlacz !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Parametr systemowy</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Nie udało się zmienić parametrów systemowych: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>Długość danych %1 parametru systemowego %2 nie odpowiada określonej długości %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>dla</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Płytka zasilania JP102 - pozycja 1-2 (od strony USB)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Płytka zasilania JP102 - pozycja 2-3 (od strony gniazda DC)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Zmiana wyświetlacza zakończona powodzeniem.

Sprawdź ponownie zworki,
uruchom ponownie drukarkę
i podłącz nowy wyświetlacz.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Rozmiar wyświetlacza %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Znaki wyświetlacza od %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Odczyt parametru systemowego %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Zapis parametru systemowego %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Parametry systemowe zostały zapisane.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Nie wszystkie parametry systemowe zostały zapisane.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Zmiana wyświetlacza nie została zakończona:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Nazwa &amp;pliku:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki rodzaju:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Katalog wyżej</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zachowaj jako</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Znajdź katalog</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy katalog</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Przejdź dalej</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Przejdź do katalogu wyżej</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Utwórz nowy katalog</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Pokaż listę</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Pokaż szczegóły</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Pasek boczny</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista miejsc i zakładek</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno chcesz usunąć &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Brak pliku.
Sprawdź podaną nazwę pliku.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Brak katalogu.
Sprawdź podaną nazwę katalogu.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Pliki BIN (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Pliki typu</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Pokaż szczegóły...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ukryj szczegóły...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>zwrot</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;GOTÓWKA&apos;</translation>
    </message>
    <message>
        <source>&apos;CHEQUE&apos;</source>
        <translation>&apos;CZEK&apos;</translation>
    </message>
    <message>
        <source>&apos;coupon&apos;</source>
        <translation>&apos;bon&apos;</translation>
    </message>
    <message>
        <source>&apos;on external coupons&apos;</source>
        <translation>&apos;bony zewnętrzne&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;opakowania zwrotne&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;usługa wewnętrzna&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;z tytułu szkody&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;karty kredytowe / debetowe&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;przelewy bankowe&apos;</translation>
    </message>
    <message>
        <source>&apos;NHIF&apos;</source>
        <translation>&apos;NHIF&apos;</translation>
    </message>
    <message>
        <source>&apos;reserved 2&apos;</source>
        <translation>&apos;zarezerwowane 2&apos;</translation>
    </message>
    <message>
        <source>Zone 0 - payments only in BGN</source>
        <translation>Strefa 0 - płatności tylko w BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> W BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Strefa 1 - płatności tylko w BGN, sumy drukowane także w EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Strefa 2 - płatności tylko w EURO, sumy drukowane także w BGN (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> W EURO</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Strefa 2 - płatności tylko w EURO, sumy drukowane także w BGN (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Strefa 3 - płatności tylko w EURO</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Data jest wcześniejsza niż data poprzedniego dokumentu</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Obrót całkowity</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>produkty macedońskie</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Obrót łączny zwrotów</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>zwroty</translation>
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
        <translation>Obrót łączny olejów mineralnych</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Łączna ilość olejów mineralnych</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Paragon fiskalny</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Przetwarzanie odczytanych danych...</translation>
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
        <translation>Wydruk serwisowy</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Raport PF</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Błąd CMOS</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Kwota wpłacona lub wypłacona</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Kopia paragonu</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Dane dla NAP</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Zwrot - reklamacja</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Zwrot - błąd operatora</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Zwrot - inna przyczyna</translation>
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
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Zachowaj wszystko</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ta&amp;k dla wszystkich</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ni&amp;e dla wszystkich</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zignoruj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zresetuj</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Nieprawidłowe dane kodu Data Matrix. Długość: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Nieprawidłowe dane kodu QR. Długość: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Nieprawidłowe dane wejściowe</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Odczyt EJT z urządzenia zatrzymany.</translation>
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
        <translation>W urządzeniu brak danych paragonu</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Nie udało się zapisać paragonu jako obrazu</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Demo sprzedaży NAP</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Lokalizacja pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Drukuj na urządzeniu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Szarlotka</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Chleb</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Tort</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Cukierek</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kawa</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Lody</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Sok</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Uśmiech</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Herbata</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Zabawka</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Paragon fiskalny jest nadal otwarty w urządzeniu.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Obsługuje tryb eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Zarejestrowane do pracy w trybie eShop</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Paragon fiskalny nie jest otwarty</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Nie znaleziono ceny towaru</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Paragon fiskalny nie jest zamknięty</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Nieprawidłowe dane wejściowe</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Odczyt EJT z urządzenia zatrzymany.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>odpowiedź</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Nie udało się odczytać polecenia</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Użyj wartości od %1 do 254 lub od 0x%2 do 0xFE</translation>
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
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Nowy wiersz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Wczytaj przykładowy szablon z poleceniami wysuwu wiersza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Zatrzymaj przy pierwszym błędzie</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Opóźnienie między poleceniami</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Opóźnienie między kolejnymi poleceniami tabeli (0 do 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Powtórz wszystko / opóźnienie powtórzenia</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Powtórz wszystkie polecenia tabeli</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Opóźnienie przed powtórzeniem wszystkich poleceń tabeli (0 do 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>Otwarto plik KTest</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Czy chcesz zamknąć bieżący dokument?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>Nie udało się odczytać pliku KTest</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>Nie udało się zapisać pliku KTest</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>Zapisano plik KTest</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Polecenia dodatkowe</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - powtórz polecenia do END LOOP tyle razy, ile podaje Data</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - koniec powtarzanych poleceń</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - czekaj tyle milisekund, ile podaje Data</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - zatrzymaj</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Znaki specjalne w Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - dowolny bajt od 0x01 do 0xFF w dwóch cyfrach szesnastkowych, np. \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Nie udało się otworzyć portu urządzenia.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>Zawartość pliku KTest została zmieniona.
Czy zapisać zmiany przed wyjściem?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Otwieranie zatrzymane; wczytane wiersze: %1. Reszta pliku nie jest w tabeli</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Zmień kartę SD</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Wymiana z powodu uszkodzenia starej EJT</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Ustawienia serwera NCT / proxy</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>Przy zapisie PLU odczytuj ich nazwy z serwera NCT</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Korzystanie z usług serwera NCT</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Użyj klucza API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Klucz API</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Użyj proxy</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>IP serwera proxy</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>Na przykład: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>Na przykład: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Proxy z uwierzytelnianiem</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Użytkownik proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Hasło proxy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Numer urządzenia</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Numer PF</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Modyfikacja firmware</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Suma kontrolna firmware</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Długość wiersza drukarki</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Długość wiersza komentarza</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Długość nazw</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Długość nazw płatności</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Liczba działów</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Liczba kodów PLU</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Liczba operatorów</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Liczba podatków</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>Pierwszy podatek edytowalny</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Pierwszy nieedytowalny podatek</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Liczba płatności</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Liczba paliw</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Szerokość logo graficznego</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Wysokość logo graficznego</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Okno ustawień</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Oblicz sumę kontrolną</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Ustawienia komunikacji</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port komunikacyjny</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Port komunikacyjny Bluetooth</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Model OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Język programu</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Restart z prawami administratora</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Odczytaj z urządzenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Ufiskalniony</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Nieufiskalniony</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Nr rej.</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>PIN dostawcy</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Wybierz &apos;Port komunikacyjny&apos; i &apos;Prędkość transmisji&apos;, a następnie naciśnij przycisk &apos;Odczytaj z urządzenia&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Wybierz model (nazwę urządzenia).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Wybierz port COM.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Łączenie z</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Wybrany port COM (%1) jest nieaktywny lub nie można go otworzyć.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Połączono z</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Urządzenie nie przyjęło danych wysłanych z komputera (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Nierozpoznany model dla %1 %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>Poprzedni paragon fiskalny nie jest zamknięty.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Anuluj paragon</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Poprzedni wydruk niefiskalny nie jest zamknięty.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Zamknij paragon</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Błąd odczytu z urządzenia.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Kraj urządzenia różni się od
kraju wybranego w programie.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Wybrany w programie: %1
Zgłoszony przez urządzenie: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Informacje z kodu QR klienta</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Drukuj kod QR dla klienta (parametr systemowy 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Linia komentarza na początku</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Linia komentarza na końcu</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Numer urządzenia</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Numer dokumentu</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Data i godzina dokumentu</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Kwota łączna</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Rabat łączny</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Narzut łączny</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Numer działu</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>Numer PLU</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Tekst/nazwa sprzedaży</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Sum (Quantity x Price)</source>
        <translation>Kwota (ilość x cena)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Grupa podatkowa</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Wybierz wiersz dla przycisku</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Jest już pole</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>w szablonie</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>musi być zawsze na początku szablonu</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>musi być zawsze na końcu szablonu</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Urządzenie nie obsługuje tego polecenia.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Najpierw odczytaj</translation>
    </message>
    <message>
        <source>button</source>
        <translation>przycisk</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: wartość jest za długa dla jednego polecenia (maksymalnie %2 bajtów)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>TagNapDelegate</name>
    <message>
        <source>CACHE</source>
        <translation>GOTÓWKA</translation>
    </message>
    <message>
        <source>CHEQUE</source>
        <translation>CZEK</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>on external coupons</source>
        <translation>bony zewnętrzne</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>opakowania zwrotne</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>usługa wewnętrzna</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>z tytułu szkody</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>karty kredytowe / debetowe</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>przelewy bankowe</translation>
    </message>
    <message>
        <source>NHIF</source>
        <translation>NHIF</translation>
    </message>
    <message>
        <source>reserved 2</source>
        <translation>zarezerwowane 2</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>default</source>
        <translation>domyślna</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>stała</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimalna</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maksymalna</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>Nieużywany</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Wolna wartość</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Próba</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Czy chcesz poczekać dłużej?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Operacja nie powiodła się</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Nie udało się zapisać danych w pamięci fiskalnej</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Błąd komunik.</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Przerwane przez użytkownika</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Błąd analizy</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Błąd analizy (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>Brak &apos;P&apos; w odpowiedzi urządzenia</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Błąd danych wejściowych</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Polecenie niedozwolone w bieżącym trybie - przejdź do właściwego trybu (drukarka fiskalna, serwis, PC lub inny)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Brak działu</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Błąd SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Nie udało się zaprogramować logo</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Błąd wejścia/wyjścia pliku</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Brak odpowiedzi</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Osiągnięto maks. liczbę wysłań</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Poprzednia operacja jest nadal wykonywana</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> Port komunikacyjny został odłączony</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Urządzenie nie przyjęło danych wysłanych z komputera (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Błąd analizy (inne polecenie w odpowiedzi)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Błąd analizy (inna sekwencja w odpowiedzi)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Błąd analizy bajtów statusu</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. Brak wolnych rekordów w PF.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> Nie można rozpocząć sesji w bieżącym stanie urządzenia</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Pusta odpowiedź</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>Odczyt nazwy PLU z serwera...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Błąd analizy - wprowadź stację</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Błąd analizy - wprowadź nazwę PLU</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Błąd analizy - znaleziono niedozwolone dane</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Pominięto - puste pole</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Błąd aplikacji</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Błąd analizy - wprowadź cenę w liczbach całkowitych</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> Aby zmienić dane operatora, należy wprowadzić jego bieżące/stare hasło</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Błędne hasło serwisowe</translation>
    </message>
    <message>
        <source>other</source>
        <translation>inne</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Nie można otworzyć urządzenia komunikacyjnego: %1 - błąd %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Nie można skonfigurować urządzenia komunikacyjnego: %1 - błąd %2 (%3).</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Nowy wiersz</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Programuj zaznaczone</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Odczytaj zaznaczone</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Programuj tabelę</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Odczytaj tabelę</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Analizuj status</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
