<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AnnualServiceDialog</name>
    <message>
        <source>Annual Service</source>
        <translation>Ежегодное обслуживание</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Свободные записи</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Дата последнего ежегодного обслуживания</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Особый статус</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Do you want to renew annual service
for current device?</source>
        <translation>Вы хотите продлить ежегодное обслуживание
для текущего устройства?</translation>
    </message>
</context>
<context>
    <name>ArticlesRepDialog</name>
    <message>
        <source>PLU Report</source>
        <translation>Отчёт по товарам</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Тип отчёта</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-отчёт</translation>
    </message>
    <message>
        <source>Print all programmed PLU codes</source>
        <translation>Печать всех запрограммированных товаров</translation>
    </message>
    <message>
        <source>Print all programmed non-taxable PLU codes</source>
        <translation>Печать всех запрограммированных необлагаемых товаров</translation>
    </message>
    <message>
        <source>Print all sold non-taxable PLU codes</source>
        <translation>Печать всех проданных необлагаемых товаров</translation>
    </message>
    <message>
        <source>Print all unsold PLU codes</source>
        <translation>Печать всех непроданных товаров</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Краткий формат отчёта</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Полный формат отчёта</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Полный формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Настройки Bluetooth-устройств</translation>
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
        <translation>Сканер штрихкода</translation>
    </message>
    <message>
        <source>Communication Test</source>
        <translation>Проверка связи</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Receive the status of the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;or the status and the parameters&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;of a previously executed payment.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Получение статуса терминала&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;или статуса и параметров&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;ранее выполненного платежа.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Complete the Last Transaction</source>
        <translation>Завершить последнюю транзакцию</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate a settlement and&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;receipt procedure in the terminal.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Each successfully authorized transaction&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;needs to be completed with this method.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If the caller sends new Purchase request&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;before the last transaction is completed,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;the terminal will return an error.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Этот метод запускает процедуру расчёта и&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;выдачи квитанции в терминале.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Каждая успешно авторизованная транзакция&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;должна быть завершена этим методом.&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Если будет отправлен новый запрос покупки&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;до завершения последней транзакции,&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;терминал вернёт ошибку.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel the Last Transaction</source>
        <translation>Отменить последнюю транзакцию</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;This method is used to initiate&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;an automatic reversal procedure&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;in the terminal. The method&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;can be used for the last successfully authorized&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;transaction that has not been completed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Этот метод запускает&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;процедуру автоматической отмены&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;в терминале. Метод&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;можно использовать для последней успешно авторизованной&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;транзакции, которая не была завершена.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Send log file</source>
        <translation>Отправить файл журнала</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Sending a log file&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;from the terminal&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;to the myPOS server.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Отправка файла журнала&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;с терминала&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;на сервер myPOS.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;If you want to use more than one payment with &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt; protocol, you may program another one in &lt;span style=&quot; font-weight:700;&quot;&gt;Payments&lt;/span&gt; tab. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;The payment name must start with &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;For example: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, with &apos;Tag Num to NAP&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - on credit / debit cards&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Если вы хотите использовать несколько оплат по протоколу &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&lt;/span&gt;, вы можете запрограммировать ещё одну на вкладке &lt;span style=&quot; font-weight:700;&quot;&gt;Оплаты&lt;/span&gt;. &lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Название оплаты должно начинаться с &apos;&lt;span style=&quot; font-weight:700;&quot;&gt;myPOS&apos;.&lt;/span&gt;&lt;/span&gt;&lt;/p&gt;&lt;p style=&quot; margin-top:0px; margin-bottom:0px;&quot;&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Например: &lt;span style=&quot; font-weight:700;&quot;&gt;myPOS EV&lt;/span&gt;, где &apos;Номер тега для НАП&apos; = &lt;span style=&quot; font-weight:700;&quot;&gt;7 - кредитными / дебетовыми картами&lt;/span&gt;.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>ПК</translation>
    </message>
    <message>
        <source>Scale BIMKO</source>
        <translation>Весы BIMKO</translation>
    </message>
    <message>
        <source>Scale Quorin</source>
        <translation>Весы Quorin</translation>
    </message>
    <message>
        <source>Scale CAS</source>
        <translation>Весы CAS</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC-адрес (только чтение)</translation>
    </message>
    <message>
        <source>This device has no Bluetooth peripheral settings.</source>
        <translation>У этого устройства нет настроек периферии Bluetooth.</translation>
    </message>
    <message>
        <source>linked to payment</source>
        <translation>связано с оплатой</translation>
    </message>
    <message>
        <source>payment to be changed to &apos;%1&apos;</source>
        <translation>оплата будет изменена на &apos;%1&apos;</translation>
    </message>
    <message>
        <source>One %1 payment will be programmed at the chosen by you position.</source>
        <translation>Одна оплата %1 будет запрограммирована в выбранной вами позиции.</translation>
    </message>
    <message>
        <source>One %1 payment was programmed at the chosen by you position.</source>
        <translation>Одна оплата %1 запрограммирована в выбранной вами позиции.</translation>
    </message>
    <message>
        <source>%1 %2 payments were programmed.</source>
        <translation>Запрограммировано оплат %2: %1.</translation>
    </message>
    <message>
        <source>Payment %1</source>
        <translation>Оплата %1</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Номер тега для НАП</translation>
    </message>
    <message>
        <source>Select either &apos;%1&apos; or &apos;%2&apos; for &apos;%3&apos;.</source>
        <translation>Выберите &apos;%1&apos; или &apos;%2&apos; для &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Please select some &apos;%1&apos;.</source>
        <translation>Выберите &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Please, select a payment to be overwritten to</source>
        <translation>Выберите оплату, которую нужно перезаписать</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Сначала прочитайте данные</translation>
    </message>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>The MAC address takes hexadecimal digits only, at most 12.</source>
        <translation>MAC-адрес состоит только из шестнадцатеричных цифр, не более 12.</translation>
    </message>
</context>
<context>
    <name>CFmHelper</name>
    <message>
        <source>Not Used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Свободное значение</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запись с неверной CRC</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Идентификационный номер налогоплательщика</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневной &apos;Z&apos; отчёт</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Ошибка CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Изменение налоговых ставок</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Изменение десятичной точки</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Изменение клише</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Фискальная память отключена</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Принтер отключён</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Ошибка SD-карты</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID фискальной памяти</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Дополнительные данные</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Окончание использования ФП</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Изменение CID SD-карты</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID данных терминала</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Изменение ПО</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Получена команда END</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Смена валюты</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Для выполнения этого действия устройство должно быть подключено к ПК.</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Нераспознанные данные</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запись неверной длины</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запись неверного типа</translation>
    </message>
    <message>
        <source>Receipt Counter</source>
        <translation>Счётчик чеков</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Фискальные</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Возврат</translation>
    </message>
    <message>
        <source>Total Receipt Counter</source>
        <translation>Общий счётчик чеков</translation>
    </message>
    <message>
        <source>Reset Counter</source>
        <translation>Счётчик обнулений</translation>
    </message>
    <message>
        <source>Reset Counter Total</source>
        <translation>Общий счётчик обнулений</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общий оборот</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Оплаты</translation>
    </message>
    <message>
        <source>Sell Total Turnover Round</source>
        <translation>Округление общего оборота продаж</translation>
    </message>
    <message>
        <source>Refund Total Turnover Round</source>
        <translation>Округление общего оборота возвратов</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Скидки</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Внесение</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Выплата</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Sum &apos;CACHE&apos;</source>
        <translation>Сумма &apos;НАЛИЧНЫЕ&apos;</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Неразобранные данные</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Общий оборот по налоговым группам</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Оборот по налоговой группе</translation>
    </message>
    <message>
        <source>VAT Tax Group</source>
        <translation>Налоговая группа НДС</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Номер чека</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Текущий номер ЭКЛ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Налоговая ставка</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксированная позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер строки клише</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Occurred</source>
        <translation>Возникло</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Устранено</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Пароль SD</translation>
    </message>
    <message>
        <source>Z-Report Counter </source>
        <translation>Счётчик Z-отчётов </translation>
    </message>
    <message>
        <source>Receipt No</source>
        <translation>Чек №</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер ФП</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID-код</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>НДС</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>Vat Type</source>
        <translation>Тип НДС</translation>
    </message>
    <message>
        <source>Damaged Record</source>
        <translation>Повреждённая запись</translation>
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
        <translation>сервисный номер</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Переполнение ФП</translation>
    </message>
    <message>
        <source>Change of owner</source>
        <translation>Смена владельца</translation>
    </message>
    <message>
        <source>Registration terminated</source>
        <translation>Регистрация прекращена</translation>
    </message>
    <message>
        <source>Scrapping</source>
        <translation>Списание</translation>
    </message>
    <message>
        <source>Damage to the FM that prevents it from being read</source>
        <translation>Повреждение ФП, препятствующее её чтению</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Неверная запись в ФП</translation>
    </message>
    <message>
        <source>Commissioning error</source>
        <translation>Ошибка ввода в эксплуатацию</translation>
    </message>
    <message>
        <source>After completion of field testing</source>
        <translation>После завершения опытной эксплуатации</translation>
    </message>
    <message>
        <source>Temporary suspension of activity</source>
        <translation>Временная приостановка деятельности</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер ФП</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>EIK</source>
        <translation>ЕИК</translation>
    </message>
    <message>
        <source>EIK Type</source>
        <translation>Тип ЕИК</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксированная позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер строки клише</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Date Occurred</source>
        <translation>Дата возникновения</translation>
    </message>
    <message>
        <source>Date Fixed</source>
        <translation>Дата устранения</translation>
    </message>
    <message>
        <source>Reason For Change</source>
        <translation>Причина изменения</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Пароль SD</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневной &apos;Z&apos; отчёт</translation>
    </message>
    <message>
        <source>Additional data</source>
        <translation>Дополнительные данные</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Идентификационный номер налогоплательщика</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Ошибка CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Изменение налоговых ставок</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Изменение десятичной точки</translation>
    </message>
    <message>
        <source>Cliche Change</source>
        <translation>Изменение клише</translation>
    </message>
    <message>
        <source>Fiscal Memory Disconnected</source>
        <translation>Фискальная память отключена</translation>
    </message>
    <message>
        <source>Printer Disconnected</source>
        <translation>Принтер отключён</translation>
    </message>
    <message>
        <source>SD Card Error</source>
        <translation>Ошибка SD-карты</translation>
    </message>
    <message>
        <source>FM_IBSA_ID</source>
        <translation>FM_IBSA_ID</translation>
    </message>
    <message>
        <source>Fiscal Memory ID</source>
        <translation>ID фискальной памяти</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Окончание использования ФП</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Изменение CID SD-карты</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID данных терминала</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Изменение ПО</translation>
    </message>
    <message>
        <source>Change currency parameter</source>
        <translation>Изменение валютного параметра</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Turnover Tax Group</source>
        <translation>Оборот по налоговой группе</translation>
    </message>
    <message>
        <source>Amount Turnover Tax Group</source>
        <translation>Сумма оборота по налоговой группе</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреждено</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Налоговая ставка</translation>
    </message>
    <message>
        <source>Bon Number</source>
        <translation>Номер чека</translation>
    </message>
    <message>
        <source>Current EJT Number</source>
        <translation>Текущий номер ЭКЛ</translation>
    </message>
    <message>
        <source>Invalid Data</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общий оборот</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Возврат - рекламация</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Возврат - ошибка оператора</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Возврат - другая причина</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>for the amount of</source>
        <translation>на сумму</translation>
    </message>
    <message>
        <source>Turnover Refund</source>
        <translation>Оборот возвратов</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Скидки</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>RA Operation</source>
        <translation>Внесение</translation>
    </message>
    <message>
        <source>PO Operation</source>
        <translation>Выплата</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Not Parsed Data</source>
        <translation>Неразобранные данные</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups</source>
        <translation>Общий оборот по налоговым группам</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Оплаты</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ОБЩИЙ ОТЧЁТ</translation>
    </message>
    <message>
        <source>The sums are not converted: the exchange rate is 0</source>
        <translation>Суммы не пересчитаны: курс валюты равен 0</translation>
    </message>
    <message>
        <source>No additional data at address</source>
        <translation>Нет дополнительных данных по адресу</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
    </message>
    <message>
        <source>Description of the current currency parameter</source>
        <translation>Описание текущего валютного параметра</translation>
    </message>
    <message>
        <source>Currency exchange rate</source>
        <translation>Курс валюты</translation>
    </message>
    <message>
        <source>The sums are not converted: the record is damaged</source>
        <translation>Суммы не пересчитаны: запись повреждена</translation>
    </message>
</context>
<context>
    <name>CFmHelperCR</name>
    <message>
        <source>Initial Record</source>
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Регистрационный код аппарата</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Идентификационный номер налогоплательщика</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневной &apos;Z&apos; отчёт</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Ошибка CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Изменение налоговых ставок</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Налоговая ставка</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Ежегодное обслуживание</translation>
    </message>
    <message>
        <source>Command END Received</source>
        <translation>Получена команда END</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запись с неверной CRC</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запись неверной длины</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запись неверного типа</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Нераспознанные данные</translation>
    </message>
</context>
<context>
    <name>CFmHelperKZ</name>
    <message>
        <source>SALES</source>
        <translation>ПРОДАЖИ</translation>
    </message>
    <message>
        <source>SALES REFUND</source>
        <translation>ВОЗВРАТ ПРОДАЖ</translation>
    </message>
    <message>
        <source>PURCHASES</source>
        <translation>ПОКУПКИ</translation>
    </message>
    <message>
        <source>PURCHASES REFUND</source>
        <translation>ВОЗВРАТ ПОКУПОК</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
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
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер ФУ</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Идентификационный номер налогоплательщика</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>Reg.Number</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>Tax Authority Password</source>
        <translation>Пароль налогового органа</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксированная позиция</translation>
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
        <translation>Ошибка CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Изменение налоговых ставок</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Налоговая ставка</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Изменение десятичной точки</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Изменение CID SD-карты</translation>
    </message>
    <message>
        <source>SD Password</source>
        <translation>Пароль SD</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <source>VAT adjustment</source>
        <translation>Корректировка НДС</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневной &apos;Z&apos; отчёт</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Entered Amount</source>
        <translation>Внесённая сумма</translation>
    </message>
    <message>
        <source>Delivered Amount</source>
        <translation>Выданная сумма</translation>
    </message>
    <message>
        <source>Non-nullable amount</source>
        <translation>Необнуляемая сумма</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запись</translation>
    </message>
</context>
<context>
    <name>CFmHelperMD</name>
    <message>
        <source>record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>SN.</source>
        <translation>Зав. №</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксированная позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер строки клише</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Parola SD</source>
        <translation>Пароль SD</translation>
    </message>
</context>
<context>
    <name>CFmHelperMK</name>
    <message>
        <source>Initial Record</source>
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Идентификационный номер налогоплательщика</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневной &apos;Z&apos; отчёт</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Ошибка CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Изменение налоговых ставок</translation>
    </message>
    <message>
        <source>Decimal Point Change</source>
        <translation>Изменение десятичной точки</translation>
    </message>
    <message>
        <source>Change Tax Identification Number</source>
        <translation>Изменение налогового номера</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Изменение CID SD-карты</translation>
    </message>
    <message>
        <source>Terminal Data ID</source>
        <translation>ID данных терминала</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Окончание использования ФП</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер ФУ</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер ФП</translation>
    </message>
    <message>
        <source>ID Code</source>
        <translation>ID-код</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>НДС</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Налоговая ставка</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксированная позиция</translation>
    </message>
    <message>
        <source>Z-Report Counter</source>
        <translation>Счётчик Z-отчётов</translation>
    </message>
    <message>
        <source>Fiscal Receipt Total Counter</source>
        <translation>Общий счётчик фискальных чеков</translation>
    </message>
    <message>
        <source>Refund Receipt Total Counter</source>
        <translation>Общий счётчик чеков возврата</translation>
    </message>
    <message>
        <source>Fiscal Receipt Counter in report / Total Counter</source>
        <translation>Фискальные чеки в отчёте / общий счётчик</translation>
    </message>
    <message>
        <source>Refund Receipt Counter in report / Total Counter</source>
        <translation>Чеки возврата в отчёте / общий счётчик</translation>
    </message>
    <message>
        <source>CMOS Counter in report / Total Counter</source>
        <translation>Счётчик CMOS в отчёте / общий счётчик</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общий оборот</translation>
    </message>
    <message>
        <source>rounded</source>
        <translation>округлённый</translation>
    </message>
    <message>
        <source>Total Turnover in cash payment</source>
        <translation>Общий оборот наличными</translation>
    </message>
    <message>
        <source>Total Turnover other payments</source>
        <translation>Общий оборот другими платежами</translation>
    </message>
    <message>
        <source>Refund Total Turnover</source>
        <translation>Общий оборот возвратов</translation>
    </message>
</context>
<context>
    <name>CFmHelperPL</name>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневной &apos;Z&apos; отчёт</translation>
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
        <translation>Дата начала продаж</translation>
    </message>
    <message>
        <source>Date End Sale</source>
        <translation>Дата окончания продаж</translation>
    </message>
    <message>
        <source>Turnover Tax Group1</source>
        <translation>Оборот по налоговой группе </translation>
    </message>
    <message>
        <source>Turnover Tax Group Free</source>
        <translation>Оборот по освобождённой группе</translation>
    </message>
    <message>
        <source>Total Tax Groups (PTU)</source>
        <translation>Итого по налоговым группам (PTU)</translation>
    </message>
    <message>
        <source>Total Turnover Tax Groups (NAL)</source>
        <translation>Общий оборот по налоговым группам (NAL)</translation>
    </message>
    <message>
        <source>CMOS Counter</source>
        <translation>Счётчик CMOS</translation>
    </message>
    <message>
        <source>Prog Changes</source>
        <translation>Изменения программирования</translation>
    </message>
    <message>
        <source>Void Count</source>
        <translation>Количество сторно</translation>
    </message>
    <message>
        <source>Void Total</source>
        <translation>Сумма сторно</translation>
    </message>
    <message>
        <source>Sale Receipts</source>
        <translation>Чеки продажи</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Название валюты</translation>
    </message>
    <message>
        <source>Total Tax Group</source>
        <translation>Итого по налоговой группе</translation>
    </message>
    <message>
        <source>Record With Wrong Length</source>
        <translation>Запись неверной длины</translation>
    </message>
    <message>
        <source>Record With Wrong Type</source>
        <translation>Запись неверного типа</translation>
    </message>
    <message>
        <source>Record With Wrong CRC</source>
        <translation>Запись с неверной CRC</translation>
    </message>
    <message>
        <source>Unrecognized Data</source>
        <translation>Нераспознанные данные</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
    </message>
    <message>
        <source>The fiscal memory image cannot be read: it is too short or not hexadecimal text.</source>
        <translation>Образ фискальной памяти не удаётся прочитать: он слишком короткий или не является шестнадцатеричным текстом.</translation>
    </message>
    <message>
        <source>Periodical Report from FM</source>
        <translation>Периодический отчёт из ФП</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>CUMULATIVELY</source>
        <translation>НАРАСТАЮЩИМ ИТОГОМ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>FD Number</source>
        <translation>Номер ФУ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Tax Identification Number</source>
        <translation>Идентификационный номер налогоплательщика</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксированная позиция</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Ошибка CMOS</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>ПРЕВЫШЕН ЛИМИТ СБРОСОВ CMOS</translation>
    </message>
    <message>
        <source>Tax Rates Change</source>
        <translation>Изменение налоговых ставок</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Налоговая ставка</translation>
    </message>
    <message>
        <source>End of Using FM</source>
        <translation>Окончание использования ФП</translation>
    </message>
    <message>
        <source>END RECORDS FM</source>
        <translation>КОНЕЦ ЗАПИСЕЙ ФП</translation>
    </message>
    <message>
        <source>SD card CID ID Change</source>
        <translation>Изменение CID SD-карты</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новая</translation>
    </message>
    <message>
        <source>exist</source>
        <translation>существует</translation>
    </message>
    <message>
        <source>backup</source>
        <translation>резервная</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>закрыта</translation>
    </message>
    <message>
        <source>full</source>
        <translation>заполнена</translation>
    </message>
    <message>
        <source>forced close</source>
        <translation>принудительно закрыта</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Number</source>
        <translation>Первый номер дневного &apos;Z&apos; отчёта</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Number</source>
        <translation>Последний номер дневного &apos;Z&apos; отчёта</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report First Date</source>
        <translation>Первая дата дневного &apos;Z&apos; отчёта</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report Last Date</source>
        <translation>Последняя дата дневного &apos;Z&apos; отчёта</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ЗАКРЫТА</translation>
    </message>
    <message>
        <source>REASON FOR CLOSING</source>
        <translation>ПРИЧИНА ЗАКРЫТИЯ</translation>
    </message>
    <message>
        <source>SW Change</source>
        <translation>Изменение ПО</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Смена валюты</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>TOTAL REPORT</source>
        <translation>ОБЩИЙ ОТЧЁТ</translation>
    </message>
    <message>
        <source>PERIODIC</source>
        <translation>ПЕРИОДИЧЕСКИЙ</translation>
    </message>
    <message>
        <source>MONTHLY</source>
        <translation>МЕСЯЧНЫЙ</translation>
    </message>
    <message>
        <source>IN MONTH</source>
        <translation>ЗА МЕСЯЦ</translation>
    </message>
    <message>
        <source>No records found for the selected period</source>
        <translation>За выбранный период записи не найдены</translation>
    </message>
    <message>
        <source>No records found for the selected report numbers</source>
        <translation>Для выбранных номеров отчётов записи не найдены</translation>
    </message>
    <message>
        <source>record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>Daily reports missing from the memory</source>
        <translation>Суточные отчёты, отсутствующие в памяти</translation>
    </message>
    <message>
        <source>Damaged daily report, left out of the totals</source>
        <translation>Повреждённый суточный отчёт, не вошедший в итоги</translation>
    </message>
    <message>
        <source>Damaged daily reports, left out of the totals</source>
        <translation>Повреждённые суточные отчёты, не вошедшие в итоги</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Повреждено</translation>
    </message>
</context>
<context>
    <name>CFmHelperRO</name>
    <message>
        <source>record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>unrecognized record type</source>
        <translation>нераспознанный тип записи</translation>
    </message>
    <message>
        <source>Initial Record</source>
        <translation>Начальная запись</translation>
    </message>
    <message>
        <source>Machine Registration Code</source>
        <translation>Регистрационный код аппарата</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Fixed position</source>
        <translation>Фиксированная позиция</translation>
    </message>
    <message>
        <source>Cliche Row Number</source>
        <translation>Номер строки клише</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Daily &apos;Z&apos; report</source>
        <translation>Дневной &apos;Z&apos; отчёт</translation>
    </message>
</context>
<context>
    <name>CSdHelper</name>
    <message>
        <source>Bon</source>
        <translation>Чек</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Расположение файла</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файл %1 уже существует.
Перезаписать его?</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Не удалось открыть файл %1 для записи</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Попробуйте выбрать другую папку</translation>
    </message>
</context>
<context>
    <name>CSha1</name>
    <message>
        <source>Could not open file: %1. Error %2.</source>
        <translation>Не удаётся открыть файл: %1. Ошибка %2.</translation>
    </message>
    <message>
        <source>Read %1 of the %2 bytes of file %3.</source>
        <translation>Прочитано %1 из %2 байт файла %3.</translation>
    </message>
</context>
<context>
    <name>ClenDialog</name>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Отчёт по чекам (по покупателю)</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Выбор периода</translation>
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
        <translation>ИНН покупателя</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Наименование покупателя</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Read Ex</source>
        <translation>Чтение Ex</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Номер чека</translation>
    </message>
    <message>
        <source>Receipt Total</source>
        <translation>Сумма чека</translation>
    </message>
    <message>
        <source>Discount/Surcharge</source>
        <translation>Скидка/надбавка</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>VRN</source>
        <translation>№ НДС</translation>
    </message>
    <message>
        <source>PLU Name</source>
        <translation>Наим. товара</translation>
    </message>
    <message>
        <source>PLU Qty</source>
        <translation>Кол-во товара</translation>
    </message>
</context>
<context>
    <name>CodesDialog</name>
    <message>
        <source>Enter Additional Data</source>
        <translation>Введите дополнительные данные</translation>
    </message>
    <message>
        <source>Action Code</source>
        <translation>Код действия</translation>
    </message>
    <message>
        <source>Control Code</source>
        <translation>Контрольный код</translation>
    </message>
    <message>
        <source>Service Code</source>
        <translation>Сервисный код</translation>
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
        <translation>Тестовая команда</translation>
    </message>
    <message>
        <source>Command Code</source>
        <translation>Код команды</translation>
    </message>
    <message>
        <source>Command Data</source>
        <translation>Данные команды</translation>
    </message>
    <message>
        <source>Send again last command (using same sequence number)</source>
        <translation>Повторить последнюю команду (с тем же порядковым номером)</translation>
    </message>
    <message>
        <source>Try to show whole receipt when reading QR barcode using 116 / 0x74 command</source>
        <translation>Показать весь чек при чтении QR-кода командой 116 / 0x74</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Last Receipt Output File Location (only for command 0x74):</source>
        <translation>Папка файла последнего чека (только для команды 0x74):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Sent Data Hex</source>
        <translation>Отправленные данные hex</translation>
    </message>
    <message>
        <source>Response Data</source>
        <translation>Данные ответа</translation>
    </message>
    <message>
        <source>Response Data Hex</source>
        <translation>Данные ответа hex</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неверные входные данные</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Используйте значения от %1 до 254 или от 0x%2 до 0xFE</translation>
    </message>
</context>
<context>
    <name>CountryDialog</name>
    <message>
        <source>Select Firm and Country</source>
        <translation>Выберите фирму и страну</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Больше не спрашивать</translation>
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
        <translation>Дневной отчёт</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Тип отчёта</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-отчёт</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Print PLU Codes</source>
        <translation>Печать товаров</translation>
    </message>
    <message>
        <source>Save Operators Info</source>
        <translation>Сохранить данные операторов</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short format of the report</source>
        <translation>Краткий формат отчёта</translation>
    </message>
    <message>
        <source>Summary Print</source>
        <translation>Сводная печать</translation>
    </message>
    <message>
        <source>Full format of the report</source>
        <translation>Полный формат отчёта</translation>
    </message>
    <message>
        <source>Detailed Print</source>
        <translation>Подробная печать</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Days with warning before block the device</source>
        <translation>Дни с предупреждением до блокировки устройства</translation>
    </message>
    <message>
        <source>Block after service date</source>
        <translation>Блокировать после сервисной даты</translation>
    </message>
    <message>
        <source>Service Password</source>
        <translation>Сервисный пароль</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Дата обслуживания</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Invalid value or not set</source>
        <translation>Неверное значение или не задано</translation>
    </message>
    <message>
        <source>Get did not read every field: give each of them to set them.</source>
        <translation>Чтение не прочитало все поля: заполните каждое из них, чтобы их установить.</translation>
    </message>
</context>
<context>
    <name>DayInfoDialog</name>
    <message>
        <source>Information about current day</source>
        <translation>Информация о текущем дне</translation>
    </message>
    <message>
        <source>Last Z Record</source>
        <translation>Последняя Z-запись</translation>
    </message>
    <message>
        <source>Next Document No</source>
        <translation>Следующий документ №</translation>
    </message>
    <message>
        <source>Next Invoice No</source>
        <translation>Следующий № счёта-фактуры</translation>
    </message>
    <message>
        <source>Last Annual Service Date</source>
        <translation>Дата последнего ежегодного обслуживания</translation>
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
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Сумма оплаты</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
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
        <translation>Отчёт по отделам</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Тип отчёта</translation>
    </message>
    <message>
        <source>Periodic Z Report</source>
        <translation>Периодический Z-отчёт</translation>
    </message>
    <message>
        <source>Periodic X Report</source>
        <translation>Периодический X-отчёт</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-отчёт</translation>
    </message>
    <message>
        <source>Print all departments</source>
        <translation>Печать всех отделов</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Краткий формат отчёта.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Полный формат отчёта.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Полный формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Эта операция приведёт к переполнению</translation>
    </message>
    <message>
        <source>Incorrect Tax Link</source>
        <translation>Неверная привязка к налогу</translation>
    </message>
    <message>
        <source>You are not authorized to do more transactions in this receipt</source>
        <translation>Вы не можете выполнять больше операций в этом чеке</translation>
    </message>
    <message>
        <source>You are not authorized to make more payments in this receipt</source>
        <translation>Вы не можете вносить больше оплат в этом чеке</translation>
    </message>
    <message>
        <source>Try to make sale registration with zero amount</source>
        <translation>Попытка регистрации продажи с нулевой суммой</translation>
    </message>
    <message>
        <source>Attempt to a sale registration after a payment has been started</source>
        <translation>Попытка регистрации продажи после начала оплаты</translation>
    </message>
    <message>
        <source>You are not authorized for choosen operation</source>
        <translation>У вас нет прав на выбранную операцию</translation>
    </message>
    <message>
        <source>Tax Link Disabled</source>
        <translation>Привязка к налогу отключена</translation>
    </message>
    <message>
        <source>Invoice No unlimited</source>
        <translation>Номер счёта-фактуры не ограничен</translation>
    </message>
    <message>
        <source>Wrong Date/Time</source>
        <translation>Неверные дата/время</translation>
    </message>
    <message>
        <source>More than one decimal point has been entered</source>
        <translation>Введено более одной десятичной точки</translation>
    </message>
    <message>
        <source>Too many plus/minus</source>
        <translation>Слишком много плюсов/минусов</translation>
    </message>
    <message>
        <source>Plus/Minus incorrect position</source>
        <translation>Неверная позиция плюса/минуса</translation>
    </message>
    <message>
        <source>Incorrect Symbol - For example, barcode which include not only digits</source>
        <translation>Недопустимый символ - например, штрихкод, содержащий не только цифры</translation>
    </message>
    <message>
        <source>Too many symbols after the decimal point than acceptable</source>
        <translation>Слишком много знаков после десятичной точки</translation>
    </message>
    <message>
        <source>Too many symbol have been entered than acceptable</source>
        <translation>Введено больше символов, чем допустимо</translation>
    </message>
    <message>
        <source>Try to exit sale register mode, when fiscal receipt is opened, but there is no payment</source>
        <translation>Попытка выйти из режима регистрации продаж при открытом фискальном чеке без оплаты</translation>
    </message>
    <message>
        <source>In this case, you have pressed the wrong key</source>
        <translation>В этом случае вы нажали неверную клавишу</translation>
    </message>
    <message>
        <source>The value is out of the acceptable range</source>
        <translation>Значение вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Operation mark-up or discount is forbidden</source>
        <translation>Надбавка или скидка запрещена</translation>
    </message>
    <message>
        <source>Operation &apos;VOID&apos; is impossible</source>
        <translation>Операция &apos;СТОРНО&apos; невозможна</translation>
    </message>
    <message>
        <source>Attempt  to make deep void to non-existing transaction</source>
        <translation>Попытка глубокого сторно несуществующей операции</translation>
    </message>
    <message>
        <source>Attempt to make payment before receipt is opened</source>
        <translation>Попытка оплаты до открытия чека</translation>
    </message>
    <message>
        <source>Attempt to sale a PLU with a quantity bigger than its stock</source>
        <translation>Попытка продажи товара в количестве больше остатка</translation>
    </message>
    <message>
        <source>Incorrect communication between ECR and electronic scales</source>
        <translation>Ошибка связи между ККМ и электронными весами</translation>
    </message>
    <message>
        <source>Empty Name</source>
        <translation>Пустое наименование</translation>
    </message>
    <message>
        <source>Fiscal memory is full</source>
        <translation>Фискальная память заполнена</translation>
    </message>
    <message>
        <source>Fiscal memory is almost full</source>
        <translation>Фискальная память почти заполнена</translation>
    </message>
    <message>
        <source>Incorrect barcode (wrong control sum)</source>
        <translation>Неверный штрихкод (неверная контрольная сумма)</translation>
    </message>
    <message>
        <source>Attempt to make a sale registration or report with zero barcode</source>
        <translation>Попытка регистрации продажи или отчёта с нулевым штрихкодом</translation>
    </message>
    <message>
        <source>Attempt to program PLU with a weight type barcode</source>
        <translation>Попытка запрограммировать товар с весовым штрихкодом</translation>
    </message>
    <message>
        <source>Attempt to sale or report with a non-programmed barcode</source>
        <translation>Попытка продажи или отчёта с незапрограммированным штрихкодом</translation>
    </message>
    <message>
        <source>Attempt to program an already existing barcode</source>
        <translation>Попытка запрограммировать уже существующий штрихкод</translation>
    </message>
    <message>
        <source>Weight barcode total</source>
        <translation>Итог весового штрихкода</translation>
    </message>
    <message>
        <source>Same name</source>
        <translation>Такое же наименование</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>SHA1 incorrect string</source>
        <translation>Неверная строка SHA1</translation>
    </message>
    <message>
        <source>Currency name not programmed</source>
        <translation>Название валюты не запрограммировано</translation>
    </message>
    <message>
        <source>Header not programmed</source>
        <translation>Заголовок не запрограммирован</translation>
    </message>
    <message>
        <source>Tax rates not programmed</source>
        <translation>Налоговые ставки не запрограммированы</translation>
    </message>
    <message>
        <source>Chip not exists</source>
        <translation>Микросхема отсутствует</translation>
    </message>
    <message>
        <source>SD Card not empty</source>
        <translation>SD-карта не пуста</translation>
    </message>
    <message>
        <source>Incorrect SD Card</source>
        <translation>Неверная SD-карта</translation>
    </message>
    <message>
        <source>SD Card - File not found</source>
        <translation>SD-карта - файл не найден</translation>
    </message>
    <message>
        <source>SD Card - Can&apos;t open file</source>
        <translation>SD-карта - не удаётся открыть файл</translation>
    </message>
    <message>
        <source>SD Card - Not Rewrite</source>
        <translation>SD-карта - перезапись невозможна</translation>
    </message>
    <message>
        <source>SD Card - Write Error</source>
        <translation>SD-карта - ошибка записи</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Certificate not entered</source>
        <translation>Сертификат не введён</translation>
    </message>
    <message>
        <source>Fiscal memory does not exist</source>
        <translation>Фискальная память отсутствует</translation>
    </message>
    <message>
        <source>!!! Incorrect data in FM !!!!</source>
        <translation>!!! Неверные данные в ФП !!!!</translation>
    </message>
    <message>
        <source>!!! Error in FM record !!!!</source>
        <translation>!!! Ошибка в записи ФП !!!!</translation>
    </message>
    <message>
        <source>!!! Error FM size !!!!</source>
        <translation>!!! Ошибка размера ФП !!!!</translation>
    </message>
    <message>
        <source>!!! FM size changed !!!!</source>
        <translation>!!! Размер ФП изменён !!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Need server info</source>
        <translation>Требуются данные сервера</translation>
    </message>
    <message>
        <source>End command received</source>
        <translation>Получена команда завершения</translation>
    </message>
    <message>
        <source>Daily report same date</source>
        <translation>Дневной отчёт с той же датой</translation>
    </message>
    <message>
        <source>Overflow min</source>
        <translation>Переполнение мин.</translation>
    </message>
    <message>
        <source>The daily financial report is overflowed</source>
        <translation>Дневной финансовый отчёт переполнен</translation>
    </message>
    <message>
        <source>More than 24 hours from first receipt without issuing daily Z report</source>
        <translation>Прошло более 24 часов с первого чека без дневного Z-отчёта</translation>
    </message>
    <message>
        <source>The report by operators is overflowed</source>
        <translation>Отчёт по операторам переполнен</translation>
    </message>
    <message>
        <source>The report by PLU&apos;s is overflowed</source>
        <translation>Отчёт по товарам переполнен</translation>
    </message>
    <message>
        <source>Periodic report overflow</source>
        <translation>Переполнение периодического отчёта</translation>
    </message>
    <message>
        <source>Current date is greater than service one</source>
        <translation>Текущая дата превышает дату обслуживания</translation>
    </message>
    <message>
        <source>The EJT is overflowed</source>
        <translation>ЭКЛ переполнена</translation>
    </message>
    <message>
        <source>Overflow Max</source>
        <translation>Переполнение макс.</translation>
    </message>
    <message>
        <source>Periodic Z-Report needed</source>
        <translation>Требуется периодический Z-отчёт</translation>
    </message>
    <message>
        <source>Have to issue daily Z report before executing the requested operation</source>
        <translation>Перед выполнением запрошенной операции необходимо снять дневной Z-отчёт</translation>
    </message>
    <message>
        <source>Have to issue Z report by operators before executing the requested operation</source>
        <translation>Перед выполнением запрошенной операции необходимо снять Z-отчёт по операторам</translation>
    </message>
    <message>
        <source>Have to issue Z report by PLU/articles before executing the requested operation</source>
        <translation>Перед выполнением запрошенной операции необходимо снять Z-отчёт по товарам</translation>
    </message>
    <message>
        <source>Have to issue Z report by category before executing the requested operation</source>
        <translation>Перед выполнением запрошенной операции необходимо снять Z-отчёт по категориям</translation>
    </message>
    <message>
        <source>EJT not empty</source>
        <translation>ЭКЛ не пуста</translation>
    </message>
    <message>
        <source>It is forbidden to change the value of this field</source>
        <translation>Изменять значение этого поля запрещено</translation>
    </message>
    <message>
        <source>SAM not active</source>
        <translation>SAM не активен</translation>
    </message>
    <message>
        <source>SAM different</source>
        <translation>Другой SAM</translation>
    </message>
    <message>
        <source>SAM not exist</source>
        <translation>SAM отсутствует</translation>
    </message>
    <message>
        <source>Terminal Not Enough Space</source>
        <translation>Терминал: недостаточно места</translation>
    </message>
    <message>
        <source>Terminal Timeout</source>
        <translation>Терминал: тайм-аут</translation>
    </message>
    <message>
        <source>Terminal Different</source>
        <translation>Терминал: не совпадает</translation>
    </message>
    <message>
        <source>Terminal Wrong Answer</source>
        <translation>Терминал: неверный ответ</translation>
    </message>
    <message>
        <source>Terminal SIM Card Locked</source>
        <translation>Терминал: SIM-карта заблокирована</translation>
    </message>
    <message>
        <source>Incorect Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Have to issue manual transfer before executing the requested operation.</source>
        <translation>Перед выполнением запрошенной операции необходимо выполнить ручную передачу данных.</translation>
    </message>
    <message>
        <source>Terminal SIM Card Different</source>
        <translation>Терминал: другая SIM-карта</translation>
    </message>
    <message>
        <source>Terminal Server Communication</source>
        <translation>Терминал: ошибка связи с сервером</translation>
    </message>
    <message>
        <source>Terminal Server No Permit</source>
        <translation>Терминал: нет разрешения сервера</translation>
    </message>
    <message>
        <source>Terminal Server Incorrect Data</source>
        <translation>Терминал: неверные данные сервера</translation>
    </message>
    <message>
        <source>FTP File Exist</source>
        <translation>FTP-файл существует</translation>
    </message>
    <message>
        <source>Vantor Need</source>
        <translation>Требуется Vantor</translation>
    </message>
    <message>
        <source>Terminal Is Not Empty</source>
        <translation>Терминал не пуст</translation>
    </message>
    <message>
        <source>Terminal Operator ID Communication</source>
        <translation>Терминал: связь с ID оператора</translation>
    </message>
    <message>
        <source>Operation Forbidden</source>
        <translation>Операция запрещена</translation>
    </message>
    <message>
        <source>Value Not Entered</source>
        <translation>Значение не введено</translation>
    </message>
    <message>
        <source>Incorrect FTP Settings</source>
        <translation>Неверные настройки FTP</translation>
    </message>
    <message>
        <source>DRAVK Get Near</source>
        <translation>Приближается DRAVK</translation>
    </message>
    <message>
        <source>SD Card Wrong</source>
        <translation>Неверная SD-карта</translation>
    </message>
    <message>
        <source>SD Card Changed</source>
        <translation>SD-карта заменена</translation>
    </message>
    <message>
        <source>SD Card Not Exist</source>
        <translation>SD-карта отсутствует</translation>
    </message>
    <message>
        <source>SD Card Full</source>
        <translation>SD-карта заполнена</translation>
    </message>
    <message>
        <source>SD Card Empty</source>
        <translation>SD-карта пуста</translation>
    </message>
    <message>
        <source>No paper</source>
        <translation>Нет бумаги</translation>
    </message>
    <message>
        <source>Annual service</source>
        <translation>Ежегодное обслуживание</translation>
    </message>
    <message>
        <source>No SIM card</source>
        <translation>Нет SIM-карты</translation>
    </message>
    <message>
        <source>Send server data</source>
        <translation>Отправка данных на сервер</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>Parse Status From Text</source>
        <translation>Разбор статуса из текста</translation>
    </message>
    <message>
        <source>Invalid status bytes text format.</source>
        <translation>Неверный формат текста байтов состояния.</translation>
    </message>
    <message>
        <source>Must be the type of</source>
        <translation>Должно быть типа</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>Status Byte 0</source>
        <translation>Байт состояния 0</translation>
    </message>
    <message>
        <source>Status Byte 1</source>
        <translation>Байт состояния 1</translation>
    </message>
    <message>
        <source>Status Byte 2</source>
        <translation>Байт состояния 2</translation>
    </message>
    <message>
        <source>Status Byte 3</source>
        <translation>Байт состояния 3</translation>
    </message>
    <message>
        <source>Status Byte 4</source>
        <translation>Байт состояния 4</translation>
    </message>
    <message>
        <source>Status Byte 5</source>
        <translation>Байт состояния 5</translation>
    </message>
    <message>
        <source>Syntax Error</source>
        <translation>Синтаксическая ошибка</translation>
    </message>
    <message>
        <source>Invalid Command</source>
        <translation>Неверная команда</translation>
    </message>
    <message>
        <source>Date and Time are not set</source>
        <translation>Дата и время не установлены</translation>
    </message>
    <message>
        <source>Without External Display</source>
        <translation>Без внешнего дисплея</translation>
    </message>
    <message>
        <source>Printer Error</source>
        <translation>Ошибка принтера</translation>
    </message>
    <message>
        <source>Common Error 0,1,2</source>
        <translation>Общая ошибка 0,1,2</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Sums Overflow</source>
        <translation>Переполнение сумм</translation>
    </message>
    <message>
        <source>Forbidden Command</source>
        <translation>Запрещённая команда</translation>
    </message>
    <message>
        <source>Zeroed Memory</source>
        <translation>Память обнулена</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Зарезервировано</translation>
    </message>
    <message>
        <source>Cutter Error</source>
        <translation>Ошибка отрезчика</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Out of Paper</source>
        <translation>Нет бумаги</translation>
    </message>
    <message>
        <source>Running out of Paper</source>
        <translation>Бумага заканчивается</translation>
    </message>
    <message>
        <source>Out of Paper (JT)</source>
        <translation>Нет бумаги (КЛ)</translation>
    </message>
    <message>
        <source>Open Fiscal Bon</source>
        <translation>Открыт фискальный чек</translation>
    </message>
    <message>
        <source>Running out of Paper (JT)</source>
        <translation>Бумага заканчивается (КЛ)</translation>
    </message>
    <message>
        <source>Open Nonfiscal Bon</source>
        <translation>Открыт нефискальный чек</translation>
    </message>
    <message>
        <source>Printing Enabled</source>
        <translation>Печать разрешена</translation>
    </message>
    <message>
        <source>Error writing in FM</source>
        <translation>Ошибка записи в ФП</translation>
    </message>
    <message>
        <source>Communication Error</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>Bad record in FM</source>
        <translation>Неверная запись в ФП</translation>
    </message>
    <message>
        <source>FM is almost full</source>
        <translation>ФП почти заполнена</translation>
    </message>
    <message>
        <source>FM is full</source>
        <translation>ФП заполнена</translation>
    </message>
    <message>
        <source>Common Error 4,5</source>
        <translation>Общая ошибка 4,5</translation>
    </message>
    <message>
        <source>FM Overflow</source>
        <translation>Переполнение ФП</translation>
    </message>
    <message>
        <source>Device is Fiscalized</source>
        <translation>Устройство фискализировано</translation>
    </message>
    <message>
        <source>Tax Rates are set</source>
        <translation>Налоговые ставки установлены</translation>
    </message>
    <message>
        <source>Serial Numbers are set</source>
        <translation>Серийные номера установлены</translation>
    </message>
    <message>
        <source>Session for transfer data was opened</source>
        <translation>Открыт сеанс передачи данных</translation>
    </message>
    <message>
        <source>Error Code or Overflow</source>
        <translation>Код ошибки или переполнение</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get Status</source>
        <translation>Получить статус</translation>
    </message>
    <message>
        <source>Blocked at 24H</source>
        <translation>Блокировка через 24 ч</translation>
    </message>
    <message>
        <source>Non Zero</source>
        <translation>Ненулевой</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Дневной отчёт</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Отчёт по операторам</translation>
    </message>
    <message>
        <source>Language (Off-Russian/On-Kazakh)</source>
        <translation>Язык (выкл. - русский/вкл. - казахский)</translation>
    </message>
    <message>
        <source>EJT Changed</source>
        <translation>ЭКЛ заменена</translation>
    </message>
    <message>
        <source>Temporary De-registration</source>
        <translation>Временное снятие с учёта</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>SYN Count</source>
        <translation>Количество SYN</translation>
    </message>
</context>
<context>
    <name>DialogTextFields</name>
    <message>
        <source>Telecom server URL</source>
        <translation>URL сервера оператора связи</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Сначала прочитайте данные</translation>
    </message>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: значение слишком длинное для одной команды (не более %2 байт)</translation>
    </message>
</context>
<context>
    <name>EjtFillDialog</name>
    <message>
        <source>Service Fill Records</source>
        <translation>Сервисное заполнение записей</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Сервисный режим</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>Free Records to Remain</source>
        <translation>Оставить свободных записей</translation>
    </message>
    <message>
        <source>Free Records</source>
        <translation>Свободные записи</translation>
    </message>
    <message>
        <source>CMOS Error Records</source>
        <translation>Записи ошибок CMOS</translation>
    </message>
    <message>
        <source>EJT Lines</source>
        <translation>Строки ЭКЛ</translation>
    </message>
    <message>
        <source>Special Status</source>
        <translation>Особый статус</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Fill Records</source>
        <translation>Заполнить записи</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Заполните обязательные поля.</translation>
    </message>
    <message>
        <source>Do you want to fill
current device&apos;s&apos; EJT</source>
        <translation>Заполнить
ЭКЛ текущего устройства</translation>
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
        <translation>Свободные строки ЭКЛ</translation>
    </message>
    <message>
        <source>Free Lines</source>
        <translation>Свободные строки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog2</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитать ЭКЛ с SD-карты</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <source>By Refund number</source>
        <translation>По номеру возврата</translation>
    </message>
    <message>
        <source>By Non Fiscal number</source>
        <translation>По номеру нефискального чека</translation>
    </message>
    <message>
        <source>By report</source>
        <translation>По отчёту</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дате    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид чеков</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискальные чеки</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Возврат</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данные в том виде, как они напечатаны на чеке.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Расширенный формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данные, структурированные для экспорта.</translation>
    </message>
    <message>
        <source>Export Journal file to document      </source>
        <translation>Экспортировать файл ЭКЛ в документ      </translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Вид документа</translation>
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
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Output Filename:</source>
        <translation>Имя выходного файла:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Чтение ЭКЛ из устройства остановлено.</translation>
    </message>
    <message>
        <source>Reading EJT from device failed.</source>
        <translation>Не удалось прочитать ЭКЛ из устройства.</translation>
    </message>
    <message>
        <source>By Fiscal number</source>
        <translation>По фискальному номеру</translation>
    </message>
    <message>
        <source>Do you want to save read data before the stop?</source>
        <translation>Сохранить данные, прочитанные до остановки?</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неверные входные данные</translation>
    </message>
    <message>
        <source>The data read before the stop are saved.</source>
        <translation>Данные, прочитанные до остановки, сохранены.</translation>
    </message>
    <message>
        <source>EJT is read successfully.</source>
        <translation>ЭКЛ успешно прочитана.</translation>
    </message>
    <message>
        <source>Not found any receipts for</source>
        <translation>Не найдены чеки для</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Не удалось открыть файл %1 для записи.</translation>
    </message>
    <message>
        <source>Please, select one of the</source>
        <translation>Выберите одно из</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Не удалось открыть файл %1 для записи</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Сейчас выбрано: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Попробуйте выбрать другую папку</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файл %1 уже существует.
Перезаписать его?</translation>
    </message>
    <message>
        <source>The journal came without its end line and may be incomplete.</source>
        <translation>ЭКЛ получена без завершающей строки и может быть неполной.</translation>
    </message>
</context>
<context>
    <name>EjtReadDialogBG</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитать ЭКЛ с SD-карты</translation>
    </message>
    <message>
        <source>By Number of the Document</source>
        <translation>По номеру документа</translation>
    </message>
    <message>
        <source>from</source>
        <translation>с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>By Z-Report Number</source>
        <translation>По номеру Z-отчёта</translation>
    </message>
    <message>
        <source>By Date of the Document</source>
        <translation>По дате документа</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид чеков</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискальные чеки</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Возврат</translation>
    </message>
    <message>
        <source>Z Reports</source>
        <translation>Z-отчёты</translation>
    </message>
    <message>
        <source>All fiscal receipts</source>
        <translation>Все фискальные чеки</translation>
    </message>
    <message>
        <source>Service receipts</source>
        <translation>Служебные чеки</translation>
    </message>
    <message>
        <source>RA / PO Operations</source>
        <translation>Внесения / выплаты</translation>
    </message>
    <message>
        <source>X Reports</source>
        <translation>X-отчёты</translation>
    </message>
    <message>
        <source>Service Operations</source>
        <translation>Сервисные операции</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Reading Type</source>
        <translation>Вид чтения</translation>
    </message>
    <message>
        <source>Print on Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a File</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данные в том виде, как они напечатаны на чеке.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Расширенный формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данные, структурированные для экспорта.</translation>
    </message>
    <message>
        <source>Export Data to a csv File</source>
        <translation>Экспорт данных в csv-файл</translation>
    </message>
    <message>
        <source>Output File Location</source>
        <translation>Расположение выходного файла</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_ET_EJT</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитать ЭКЛ с SD-карты</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дате    </translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Receipts Type</source>
        <translation>Вид чеков</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Fiscal receipts</source>
        <translation>Фискальные чеки</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>FM report</source>
        <translation>Отчёт ФП</translation>
    </message>
    <message>
        <source>Non Fiscal</source>
        <translation>Нефискальные</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Возврат</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данные в том виде, как они напечатаны на чеке.</translation>
    </message>
    <message>
        <source>Extended Format</source>
        <translation>Расширенный формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данные, структурированные для экспорта.</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
</context>
<context>
    <name>EjtReadDialog_PL</name>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Чтение ЭЖ (EJT) с SD-карты</translation>
    </message>
    <message>
        <source>ECR ID</source>
        <translation>ECR ID</translation>
    </message>
    <message>
        <source>SD card number</source>
        <translation>Номер SD-карты</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>From Number:</source>
        <translation>С номера:</translation>
    </message>
    <message>
        <source>To Number:</source>
        <translation>По номер:</translation>
    </message>
    <message>
        <source>From Date:</source>
        <translation>С даты:</translation>
    </message>
    <message>
        <source>To Date:</source>
        <translation>По дату:</translation>
    </message>
    <message>
        <source>Total Reports:</source>
        <translation>Всего отчётов:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>By Items</source>
        <translation>По товарам</translation>
    </message>
    <message>
        <source>By Report No</source>
        <translation>По номеру отчёта</translation>
    </message>
    <message>
        <source>By Period</source>
        <translation>За период</translation>
    </message>
    <message>
        <source>By Item Name</source>
        <translation>По названию товара</translation>
    </message>
    <message>
        <source>Exact Name</source>
        <translation>Точное название</translation>
    </message>
    <message>
        <source>Contains Name</source>
        <translation>Содержит название</translation>
    </message>
    <message>
        <source>Excise Goods</source>
        <translation>Подакцизные товары</translation>
    </message>
    <message>
        <source>By VAT Rate</source>
        <translation>По ставке НДС</translation>
    </message>
    <message>
        <source>By Item Name and VAT Rate</source>
        <translation>По названию товара и ставке НДС</translation>
    </message>
    <message>
        <source>Reports Only</source>
        <translation>Только отчёты</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Фискальные чеки</translation>
    </message>
    <message>
        <source>Cancelled Receipts</source>
        <translation>Аннулированные чеки</translation>
    </message>
    <message>
        <source>Non Fiscal Documents</source>
        <translation>Нефискальные документы</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>By Reports</source>
        <translation>По отчётам</translation>
    </message>
    <message>
        <source>Data as printed on the receipt.</source>
        <translation>Данные в том виде, как напечатаны на чеке.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Data structured for being exported.</source>
        <translation>Данные, структурированные для экспорта.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Полный формат</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по номеру дневного отчёта</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по дате дневного отчёта</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дате    </translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месяцу дневного отчёта</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>По месяцу</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Выберите любую дату нужного месяца</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Папка отчётов</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Столбцов на странице</translation>
    </message>
    <message>
        <source>with table</source>
        <translation>с таблицей</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Сохранить отчёт(ы) в txt-файл на диске</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печать отчёта на принтере ПК</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Periodical Report from EJT</source>
        <translation>Периодический отчёт из ЭЖ</translation>
    </message>
    <message>
        <source>LIMIT EXCEEDED CMOS RESETS</source>
        <translation>ПРЕВЫШЕН ЛИМИТ СБРОСОВ CMOS</translation>
    </message>
    <message>
        <source>Change Currency</source>
        <translation>Смена валюты</translation>
    </message>
    <message>
        <source>Currency Name</source>
        <translation>Название валюты</translation>
    </message>
    <message>
        <source>POS.</source>
        <translation>ПОЗ.</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>КОЛ-ВО</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>СУММА</translation>
    </message>
    <message>
        <source>CARD NUMBER</source>
        <translation>НОМЕР КАРТЫ</translation>
    </message>
    <message>
        <source>ECR ID NO</source>
        <translation>ECR ID НОМЕР</translation>
    </message>
    <message>
        <source>FROM REPORT</source>
        <translation>С ОТЧЁТА</translation>
    </message>
    <message>
        <source>TO REPORT</source>
        <translation>ПО ОТЧЁТ</translation>
    </message>
    <message>
        <source>FROM DATE</source>
        <translation>С ДАТЫ</translation>
    </message>
    <message>
        <source>TO DATE</source>
        <translation>ПО ДАТУ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>СОСТОЯНИЕ</translation>
    </message>
    <message>
        <source>TURNOVER</source>
        <translation>ОБОРОТ</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Не удалось открыть файл %1 для записи</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Попробуйте выбрать другую папку</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Please, enter Item Name!</source>
        <translation>Введите название товара!</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Отчёт можно сформировать только за предыдущий месяц!</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Заполните обязательные поля.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Сохранение не удалось.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Прочитайте ФП перед сохранением.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файл %1 уже существует.
Перезаписать его?</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Сохранение ФП с устройства остановлено.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Не удалось сохранить данные ФП с устройства.</translation>
    </message>
    <message>
        <source>Print EJT Data</source>
        <translation>Печать данных ЭЖ</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Стр.</translation>
    </message>
    <message>
        <source>Print FM Data</source>
        <translation>Печать данных ФП</translation>
    </message>
    <message>
        <source>Not read from the reports folder:</source>
        <translation>Не прочитано из папки отчётов:</translation>
    </message>
    <message>
        <source>%1: document %2 has no end of its own and was not read.</source>
        <translation>%1: документ %2 не имеет собственного конца и не прочитан.</translation>
    </message>
    <message>
        <source>%1: a line of document %2 has no end, so the document was not read.</source>
        <translation>%1: строка документа %2 не имеет конца, поэтому документ не прочитан.</translation>
    </message>
    <message>
        <source>%1: %2 is no number and was not read.</source>
        <translation>%1: %2 не является числом и не прочитано.</translation>
    </message>
    <message>
        <source>%1: text outside the documents was not read: %2</source>
        <translation>%1: текст вне документов не прочитан: %2</translation>
    </message>
    <message>
        <source>%1: it leads out of the reports folder and was not read.</source>
        <translation>%1: ведёт за пределы папки отчётов и не прочитан.</translation>
    </message>
    <message>
        <source>%1: the file could not be read, or is larger than %2 MB.</source>
        <translation>%1: файл не удалось прочитать, или он больше %2 МБ.</translation>
    </message>
</context>
<context>
    <name>EuroAdoptionDialog</name>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Информация о валютном параметре</translation>
    </message>
    <message>
        <source>Current currency parameter</source>
        <translation>Текущий параметр валюты</translation>
    </message>
    <message>
        <source>Currency parameter 0 - works with BGN only</source>
        <translation>Параметр валюты 0 - работа только с BGN</translation>
    </message>
    <message>
        <source>Currency parameter 1 - work with BGN only
and print a total amount in EURO</source>
        <translation>Параметр валюты 1 - работа только с BGN
и печать итоговой суммы в EURO</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (1)</source>
        <translation>Параметр валюты 2 - работа только с EURO
и печать итоговой суммы в BGN (1)</translation>
    </message>
    <message>
        <source>Currency parameter 2 - work with EURO only
and print a total amount in BGN (2)</source>
        <translation>Параметр валюты 2 - работа только с EURO
и печать итоговой суммы в BGN (2)</translation>
    </message>
    <message>
        <source>Currency parameter 3
works with EURO only</source>
        <translation>Параметр валюты 3
работа только с EURO</translation>
    </message>
    <message>
        <source>Currency Rate</source>
        <translation>Курс валюты</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Transition from parameter 0 to 1</source>
        <translation>Переход от параметра 0 к 1</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (1)</source>
        <translation>Переход от параметра 1 к 2 (1)</translation>
    </message>
    <message>
        <source>Transition from parameter 1 to 2 (2)</source>
        <translation>Переход от параметра 1 к 2 (2)</translation>
    </message>
    <message>
        <source>Transition from parameter 2 to 3</source>
        <translation>Переход от параметра 2 к 3</translation>
    </message>
    <message>
        <source>Z Report Condition</source>
        <translation>Условие Z-отчёта</translation>
    </message>
    <message>
        <source>Needed Z Report</source>
        <translation>Нужен Z-отчёт</translation>
    </message>
    <message>
        <source>Not needed Z Report</source>
        <translation>Z-отчёт не нужен</translation>
    </message>
    <message>
        <source>Erase All Dates</source>
        <translation>Стереть все даты</translation>
    </message>
    <message>
        <source>Date of the last Z Report record in FM without sales</source>
        <translation>Дата последней записи Z-отчёта в ФП без продаж</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Are you sure to change currency parameter
for current device?</source>
        <translation>Вы уверены, что хотите изменить параметр валюты
текущего устройства?</translation>
    </message>
</context>
<context>
    <name>FirmwareInfoDialog</name>
    <message>
        <source>Get Firmware Info</source>
        <translation>Информация о прошивке</translation>
    </message>
    <message>
        <source>The Device eShop Mode Support</source>
        <translation>Поддержка режима eShop устройством</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Поддерживает режим eShop</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Device Registration for Work in eShop mode</source>
        <translation>Регистрация устройства для работы в режиме eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Зарегистрировано для работы в режиме eShop</translation>
    </message>
    <message>
        <source>Not Registered</source>
        <translation>Не зарегистрировано</translation>
    </message>
    <message>
        <source>Current Firmware Version</source>
        <translation>Текущая версия прошивки</translation>
    </message>
    <message>
        <source>Last Confirmed Firmware Version</source>
        <translation>Последняя подтверждённая версия прошивки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
</context>
<context>
    <name>FmReadExDialog</name>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Не удалось открыть файл %1 для записи</translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Попробуйте выбрать другую папку</translation>
    </message>
    <message>
        <source>The file is larger than a fiscal memory.</source>
        <translation>Файл больше фискальной памяти.</translation>
    </message>
    <message>
        <source>Saving FM data from device failed.</source>
        <translation>Не удалось сохранить данные ФП с устройства.</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Заполните обязательные поля.</translation>
    </message>
    <message>
        <source>You can make a report only for a previous month!</source>
        <translation>Отчёт можно сформировать только за предыдущий месяц!</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Стр.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Краткий формат периодического отчёта</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Полный формат периодического отчёта</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по номеру дневного отчёта</translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по дате дневного отчёта</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месяцу дневного отчёта</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Получить отчёт из ФП</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Очистить окно</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Сохранить отчёт(ы) в txt-файл на диске</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печать отчёта на принтере ПК</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Parsing...</source>
        <translation>Разбор...</translation>
    </message>
    <message>
        <source>FM is read successfully.</source>
        <translation>ФП успешно прочитана.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Чтение ФП с устройства остановлено.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Не удалось прочитать ФП с устройства.</translation>
    </message>
    <message>
        <source>Please, read FM before saving.</source>
        <translation>Прочитайте ФП перед сохранением.</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to overwrite it?</source>
        <translation>Файл %1 уже существует.
Перезаписать его?</translation>
    </message>
    <message>
        <source>FM is saved successfully.</source>
        <translation>ФП успешно сохранена.</translation>
    </message>
    <message>
        <source>Saving FM from device stopped.</source>
        <translation>Сохранение ФП с устройства остановлено.</translation>
    </message>
    <message>
        <source>Could not parse source file: %1 - Error %2.</source>
        <translation>Не удалось разобрать исходный файл: %1 - ошибка %2.</translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Для выполнения этого действия устройство должно быть подключено к ПК.</translation>
    </message>
    <message>
        <source>Unable to open</source>
        <translation>Не удаётся открыть</translation>
    </message>
    <message>
        <source>Parsing of the file stopped.</source>
        <translation>Разбор файла остановлен.</translation>
    </message>
    <message>
        <source>FM data was parsed successfully.</source>
        <translation>Данные ФП успешно разобраны.</translation>
    </message>
</context>
<context>
    <name>FmRepDatesDialog</name>
    <message>
        <source>FM Report</source>
        <translation>Отчёт из ФП</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дате    </translation>
    </message>
    <message>
        <source>By month</source>
        <translation>По месяцу</translation>
    </message>
    <message>
        <source>By template</source>
        <translation>По шаблону</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Простой</translation>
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
        <translation>Внешняя SD-карта</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Краткий формат отчёта.</translation>
    </message>
    <message>
        <source>Summary Report</source>
        <translation>Сводный отчёт</translation>
    </message>
    <message>
        <source>Detailed format of the report.</source>
        <translation>Подробный формат отчёта.</translation>
    </message>
    <message>
        <source>Detailed Report</source>
        <translation>Подробный отчёт</translation>
    </message>
    <message>
        <source>Print Payments Data</source>
        <translation>Печать данных об оплатах</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
</context>
<context>
    <name>FmRepNumsDialog</name>
    <message>
        <source>Read FM</source>
        <translation>Прочитать ФП</translation>
    </message>
    <message>
        <source>Forming Report</source>
        <translation>Формирование отчёта</translation>
    </message>
    <message>
        <source>Quick Read (stop if reach empty block)</source>
        <translation>Быстрое чтение (остановка на пустом блоке)</translation>
    </message>
    <message>
        <source>Read All FM</source>
        <translation>Прочитать всю ФП</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Short format of the periodical report</source>
        <translation>Краткий формат периодического отчёта</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Полный формат</translation>
    </message>
    <message>
        <source>Full format of the periodical report</source>
        <translation>Полный формат периодического отчёта</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <source>by number of daily report</source>
        <translation>по номеру дневного отчёта</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>By Date    </source>
        <translation>По дате    </translation>
    </message>
    <message>
        <source>by date of daily report</source>
        <translation>по дате дневного отчёта</translation>
    </message>
    <message>
        <source>dd.M.yyyy</source>
        <translation>dd.M.yyyy</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>По месяцу</translation>
    </message>
    <message>
        <source>by month of daily report</source>
        <translation>по месяцу дневного отчёта</translation>
    </message>
    <message>
        <source>M.yyyy</source>
        <translation>M.yyyy</translation>
    </message>
    <message>
        <source>Select any date from interesting month</source>
        <translation>Выберите любую дату нужного месяца</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Get report from FM</source>
        <translation>Получить отчёт из ФП</translation>
    </message>
    <message>
        <source>Parse From File</source>
        <translation>Разбор из файла</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear Window</source>
        <translation>Очистить окно</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save Report(s) in txt file on disk</source>
        <translation>Сохранить отчёт(ы) в txt-файл на диске</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print report on PC printer</source>
        <translation>Печать отчёта на принтере ПК</translation>
    </message>
    <message>
        <source>Columns per page</source>
        <translation>Столбцов на странице</translation>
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
        <translation>с таблицей</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FmReportsDialog</name>
    <message>
        <source>is read successfully.</source>
        <translation>успешно прочитано.</translation>
    </message>
    <message>
        <source>Reading FM from device stopped.</source>
        <translation>Чтение ФП с устройства остановлено.</translation>
    </message>
    <message>
        <source>Creating XML failed.</source>
        <translation>Не удалось создать XML.</translation>
    </message>
    <message>
        <source>Reading FM from device failed.</source>
        <translation>Не удалось прочитать ФП с устройства.</translation>
    </message>
    <message>
        <source>Please, wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing</source>
        <translation>Не удалось открыть файл %1 для записи</translation>
    </message>
    <message>
        <source>Currently selected: </source>
        <translation>Сейчас выбрано: </translation>
    </message>
    <message>
        <source>Try to select a different folder</source>
        <translation>Попробуйте выбрать другую папку</translation>
    </message>
    <message>
        <source>Wrong Password.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>The </source>
        <translation>Параметр </translation>
    </message>
    <message>
        <source>option works only if</source>
        <translation>работает, только если критерий</translation>
    </message>
    <message>
        <source>criteria is selected</source>
        <translation>выбран</translation>
    </message>
    <message>
        <source>The report is written to the SD card of the device.</source>
        <translation>Отчёт записан на SD-карту устройства.</translation>
    </message>
</context>
<context>
    <name>FuelDialog</name>
    <message>
        <source>Fuels Dialog</source>
        <translation>Топливо</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>No</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Нал.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Внутр.</translation>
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
        <translation>Прод. сумма</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Пер. кол.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Пер. сумма</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Programming the fuels stopped at row %1 of %2:%3</source>
        <translation>Запись топлива остановлена на строке %1 из %2:%3</translation>
    </message>
    <message>
        <source>Reading the fuels stopped at fuel %1 of %2:%3</source>
        <translation>Чтение топлива остановлено на топливе %1 из %2:%3</translation>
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
        <translation>Широта</translation>
    </message>
    <message>
        <source>51.1471</source>
        <translation>51.1471</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Долгота</translation>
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
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>%1: enter degrees with up to four decimals, for example %2.</source>
        <translation>%1: введите градусы не более чем с четырьмя знаками после запятой, например %2.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Сначала прочитайте данные</translation>
    </message>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
</context>
<context>
    <name>GprsSettingsDialog</name>
    <message>
        <source>GPRS Settings</source>
        <translation>Настройки GPRS</translation>
    </message>
    <message>
        <source>Dynamic Host Configuration Protocol</source>
        <translation>Протокол динамической настройки узла</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Device IP</source>
        <translation>IP устройства</translation>
    </message>
    <message>
        <source>Device Mask</source>
        <translation>Маска устройства</translation>
    </message>
    <message>
        <source>Device Gateway</source>
        <translation>Шлюз устройства</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Media Access Control Address (Read Only)</source>
        <translation>MAC-адрес (только чтение)</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS Access Point Name</source>
        <translation>Имя точки доступа GPRS</translation>
    </message>
    <message>
        <source>Bank Phone Number</source>
        <translation>Номер телефона банка</translation>
    </message>
    <message>
        <source>GPRS Username</source>
        <translation>Пользователь GPRS</translation>
    </message>
    <message>
        <source>GPRS Password</source>
        <translation>Пароль GPRS</translation>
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
        <translation>Идентификатор сети WiFi</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Пароль WiFi</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID устройства</translation>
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
        <translation>Только чтение</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>Тип интерфейса</translation>
    </message>
    <message>
        <source>Volume of data to the revenue server</source>
        <translation>Объём данных на сервер налоговых органов</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>First Not Send Receipt No</source>
        <translation>Первый неотправленный чек №</translation>
    </message>
    <message>
        <source>Please, enter data in required fields.</source>
        <translation>Заполните обязательные поля.</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Проверьте, установлена ли сервисная перемычка и находится ли устройство в &apos;Сервисном&apos; режиме.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Сначала прочитайте данные</translation>
    </message>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: значение слишком длинное для одной команды (не более %2 байт)</translation>
    </message>
</context>
<context>
    <name>GsmDialog</name>
    <message>
        <source>Get GSM Data</source>
        <translation>Получить данные GSM</translation>
    </message>
    <message>
        <source>International mobile subscriber identity</source>
        <translation>Международный идентификатор мобильного абонента</translation>
    </message>
    <message>
        <source>International Mobile Subscriber Identity</source>
        <translation>Международный идентификатор мобильного абонента</translation>
    </message>
    <message>
        <source>International Mobile Equipment Identity</source>
        <translation>Международный идентификатор мобильного оборудования</translation>
    </message>
    <message>
        <source>Integrated Circuit Card Identifier</source>
        <translation>Идентификатор карты с интегральной схемой</translation>
    </message>
    <message>
        <source>GSM Signal</source>
        <translation>Сигнал GSM</translation>
    </message>
    <message>
        <source>GSM Operator ID</source>
        <translation>ID оператора GSM</translation>
    </message>
    <message>
        <source>Press &apos;ST&apos; on device keypad after pressing button</source>
        <translation>Нажмите &apos;ST&apos; на клавиатуре устройства после нажатия кнопки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>LoadImageDialog</name>
    <message>
        <source>Load Image</source>
        <translation>Загрузить изображение</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Записать изображение</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Преобразовать в чёрно-белое</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Инвертировать точки</translation>
    </message>
    <message>
        <source>Export to BIN format (384 x 144 for KV21)</source>
        <translation>Экспорт в формат BIN (384 x 144 для KV21)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Can&apos;t get</source>
        <translation>Не удалось прочитать:</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ширина графического логотипа</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Высота графического логотипа</translation>
    </message>
    <message>
        <source>Export to %1 failed: %2</source>
        <translation>Экспорт в %1 не удался: %2</translation>
    </message>
    <message>
        <source>Export to %1 is successful.</source>
        <translation>Экспорт в %1 выполнен успешно.</translation>
    </message>
    <message>
        <source>Export is successful.</source>
        <translation>Экспорт выполнен успешно.</translation>
    </message>
</context>
<context>
    <name>LoadImageDisplayDialog</name>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Загрузить изображение для дисплея STM32L031</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Program Image</source>
        <translation>Записать изображение</translation>
    </message>
    <message>
        <source>Convert to Black &amp; White</source>
        <translation>Преобразовать в чёрно-белое</translation>
    </message>
    <message>
        <source>Show on display</source>
        <translation>Показать на дисплее</translation>
    </message>
    <message>
        <source>Also changes the corresponding system parameter.</source>
        <translation>Также изменяет соответствующий системный параметр.</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Invert Pixels</source>
        <translation>Инвертировать точки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Wrong CRC</source>
        <translation>Неверная контрольная сумма</translation>
    </message>
    <message>
        <source>Failed to transform image prior sending to the ECR.</source>
        <translation>Не удалось преобразовать изображение перед отправкой в ККМ.</translation>
    </message>
</context>
<context>
    <name>LogoDialog</name>
    <message>
        <source>Align Left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>No File Loaded.</source>
        <translation>Файл не загружен.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Failed to load Image.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message>
        <source>The image is not black &amp; white.
Press OK to convert it.</source>
        <translation>Изображение не чёрно-белое.
Нажмите OK, чтобы преобразовать его.</translation>
    </message>
    <message>
        <source>No image loaded.</source>
        <translation>Изображение не загружено.</translation>
    </message>
    <message>
        <source>The Image is not Black &amp; White
Please convert it first.</source>
        <translation>Изображение не чёрно-белое
Сначала преобразуйте его.</translation>
    </message>
    <message>
        <source>Width : %1</source>
        <translation>Ширина: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Высота: %1</translation>
    </message>
    <message>
        <source>Number of Colors: %1</source>
        <translation>Количество цветов: %1</translation>
    </message>
    <message>
        <source>Bytes Per Line</source>
        <translation>Байт в строке</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The document has been changed.
Do you want to save it?</source>
        <translation>Документ был изменён.
Сохранить его?</translation>
    </message>
    <message>
        <source>Do you want to quit application?</source>
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build at : </source>
        <translation>Сборка от : </translation>
    </message>
    <message>
        <source>To perform this action, device must be connected to the PC.</source>
        <translation>Для выполнения этого действия устройство должно быть подключено к ПК.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Firm Name</source>
        <translation>Название фирмы</translation>
    </message>
    <message>
        <source>Firm Additional</source>
        <translation>Доп. данные фирмы</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Appartment</source>
        <translation>Квартира</translation>
    </message>
    <message>
        <source>Locality</source>
        <translation>Населённый пункт</translation>
    </message>
    <message>
        <source>ZIP Code</source>
        <translation>Почтовый индекс</translation>
    </message>
    <message>
        <source>Post Name</source>
        <translation>Почтовое отделение</translation>
    </message>
    <message>
        <source>Addres Line</source>
        <translation>Строка адреса</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Армянский</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузинский</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Свободное значение</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивен</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прервано пользователем</translation>
    </message>
    <message>
        <source>Communication error</source>
        <translation>Ошибка связи</translation>
    </message>
    <message>
        <source>BY CHOICE</source>
        <translation>ПО ВЫБОРУ</translation>
    </message>
    <message>
        <source>%1: rows %2 and %3 have the same key &quot;%4&quot;; only row %3 was kept.</source>
        <translation>%1: строки %2 и %3 имеют одинаковый ключ &quot;%4&quot;; сохранена только строка %3.</translation>
    </message>
    <message>
        <source>The document was made for another model (%1, country %2). The connected device&apos;s settings are kept.</source>
        <translation>Документ создан для другой модели (%1, страна %2). Настройки подключённого устройства сохранены.</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Ном.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Альтернатива</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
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
        <translation>Нал.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Sell Qty</source>
        <translation>Прод. кол.</translation>
    </message>
    <message>
        <source>Sell Sum</source>
        <translation>Прод. сумма</translation>
    </message>
    <message>
        <source>Per. Qty</source>
        <translation>Пер. кол.</translation>
    </message>
    <message>
        <source>Per. Sum</source>
        <translation>Пер. сумма</translation>
    </message>
    <message>
        <source>Ref. Qty</source>
        <translation>Возвр. кол.</translation>
    </message>
    <message>
        <source>Ref. Sum</source>
        <translation>Возвр. сумма</translation>
    </message>
    <message>
        <source>Single Trans.</source>
        <translation>Единичная оп.</translation>
    </message>
    <message>
        <source>Ref. Sell Receipts</source>
        <translation>Возвраты продаж</translation>
    </message>
    <message>
        <source>Buy Receipts</source>
        <translation>Чеки покупки</translation>
    </message>
    <message>
        <source>Ref. Buy Receipts</source>
        <translation>Возвраты покупок</translation>
    </message>
    <message>
        <source>Sell Receipts</source>
        <translation>Чеки продажи</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <source>Price Type</source>
        <translation>Тип цены</translation>
    </message>
    <message>
        <source>Name KZ</source>
        <translation>Наим. KZ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <source>Buy Price</source>
        <translation>Цена покупки</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>NTIN</source>
        <translation>НТИН</translation>
    </message>
    <message>
        <source>Pack No</source>
        <translation>№ упак.</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Отдел</translation>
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
        <translation>Доп. налог. привязка</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Флаг</translation>
    </message>
    <message>
        <source>St. Qty</source>
        <translation>Остаток</translation>
    </message>
    <message>
        <source>HS Code</source>
        <translation>Код ТН ВЭД</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изобр.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>VAT Number</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>Fiscal Receipts</source>
        <translation>Фискальные чеки</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Скидки</translation>
    </message>
    <message>
        <source>Surcharges</source>
        <translation>Надбавки</translation>
    </message>
    <message>
        <source>Voids</source>
        <translation>Сторно</translation>
    </message>
    <message>
        <source>Advanced Payment</source>
        <translation>Авансовый платёж</translation>
    </message>
    <message>
        <source>Refund on Claim</source>
        <translation>Возврат по рекламации</translation>
    </message>
    <message>
        <source>Refund on Error</source>
        <translation>Возврат по ошибке</translation>
    </message>
    <message>
        <source>Refund Other</source>
        <translation>Возврат прочее</translation>
    </message>
    <message>
        <source>Exchange Rate to BGN</source>
        <translation>Курс к BGN</translation>
    </message>
    <message>
        <source>Tag Num to NAP</source>
        <translation>Номер тега для НАП</translation>
    </message>
    <message>
        <source>Use Rounding</source>
        <translation>Округление</translation>
    </message>
    <message>
        <source>BULSTAT</source>
        <translation>БУЛСТАТ</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Buyer</source>
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Address - Line 1</source>
        <translation>Адрес - строка 1</translation>
    </message>
    <message>
        <source>Address - Line 2</source>
        <translation>Адрес - строка 2</translation>
    </message>
    <message>
        <source>Address - Line 3</source>
        <translation>Адрес - строка 3</translation>
    </message>
    <message>
        <source>TIN Backup</source>
        <translation>Резервный ИНН</translation>
    </message>
    <message>
        <source>Line 1</source>
        <translation>Строка 1</translation>
    </message>
    <message>
        <source>Line 2</source>
        <translation>Строка 2</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ИНН</translation>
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
        <translation>ID клиента</translation>
    </message>
    <message>
        <source>CUST Name</source>
        <translation>Наим. клиента</translation>
    </message>
    <message>
        <source>CUST ID Type (VRN in old devices)</source>
        <translation>Тип ID клиента (номер НДС в старых устройствах)</translation>
    </message>
    <message>
        <source>CUST Mobile (Address in old devices)</source>
        <translation>Мобильный клиента (адрес в старых устройствах)</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Currency Alphabetic Abbreviation</source>
        <translation>Буквенное обозначение валюты</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Print In Receipt</source>
        <translation>Печать в чеке</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>База</translation>
    </message>
    <message>
        <source>Selling Rate</source>
        <translation>Курс продажи</translation>
    </message>
    <message>
        <source>Buying Rate</source>
        <translation>Курс покупки</translation>
    </message>
    <message>
        <source>Selling Percentage</source>
        <translation>Процент продажи</translation>
    </message>
    <message>
        <source>Buying Percentage</source>
        <translation>Процент покупки</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Route number</source>
        <translation>Номер маршрута</translation>
    </message>
    <message>
        <source>From station</source>
        <translation>Со станции</translation>
    </message>
    <message>
        <source>To station</source>
        <translation>На станцию</translation>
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
        <translation>Минуты</translation>
    </message>
    <message>
        <source>New Document</source>
        <translation>Новый документ</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Открыть документ</translation>
    </message>
    <message>
        <source>Save Document</source>
        <translation>Сохранить документ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Read All</source>
        <translation>Прочитать все</translation>
    </message>
    <message>
        <source>Program All</source>
        <translation>Записать все</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Записать выбранные</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Прочитать выбранные</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Прочитать таблицу</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Записать таблицу</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Удалить выбранные</translation>
    </message>
    <message>
        <source>Daily Report</source>
        <translation>Дневной отчёт</translation>
    </message>
    <message>
        <source>Periodical Report</source>
        <translation>Периодический отчёт</translation>
    </message>
    <message>
        <source>PeriodReport</source>
        <translation>Периодический отчёт</translation>
    </message>
    <message>
        <source>Test Command</source>
        <translation>Тестовая команда</translation>
    </message>
    <message>
        <source>PLU Report</source>
        <translation>Отчёт по товарам</translation>
    </message>
    <message>
        <source>Operators Report</source>
        <translation>Отчёт по операторам</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Отчёт из ФП</translation>
    </message>
    <message>
        <source>Print Diagnostic Info</source>
        <translation>Печать диагностической информации</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Get Date and Time</source>
        <translation>Получить дату и время</translation>
    </message>
    <message>
        <source>Departments Report</source>
        <translation>Отчёт по отделам</translation>
    </message>
    <message>
        <source>Report by Departments</source>
        <translation>Отчёт по отделам</translation>
    </message>
    <message>
        <source>Load Logo Image</source>
        <translation>Загрузить логотип</translation>
    </message>
    <message>
        <source>Load Logo Image to Device</source>
        <translation>Загрузить логотип в устройство</translation>
    </message>
    <message>
        <source>EJT Free Lines</source>
        <translation>Свободные строки ЭКЛ</translation>
    </message>
    <message>
        <source>Get EJT Free Lines</source>
        <translation>Получить свободные строки ЭКЛ</translation>
    </message>
    <message>
        <source>Import PLU Codes</source>
        <translation>Импорт товаров</translation>
    </message>
    <message>
        <source>Export PLU Codes</source>
        <translation>Экспорт товаров</translation>
    </message>
    <message>
        <source>Read EJT from SD Card</source>
        <translation>Прочитать ЭКЛ с SD-карты</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Receipt Report (By Customer)</source>
        <translation>Отчёт по чекам (по покупателю)</translation>
    </message>
    <message>
        <source>Country Settings</source>
        <translation>Настройки страны</translation>
    </message>
    <message>
        <source>Change Sd Card</source>
        <translation>Замена SD-карты</translation>
    </message>
    <message>
        <source>Fuels</source>
        <translation>Топливо</translation>
    </message>
    <message>
        <source>Read FM</source>
        <translation>Прочитать ФП</translation>
    </message>
    <message>
        <source>Printer Change Display</source>
        <translation>Принтер: смена дисплея</translation>
    </message>
    <message>
        <source>Gprs Settings</source>
        <translation>Настройки GPRS</translation>
    </message>
    <message>
        <source>KTest Commands</source>
        <translation>Команды KTest</translation>
    </message>
    <message>
        <source>Service Fill Records</source>
        <translation>Сервисное заполнение записей</translation>
    </message>
    <message>
        <source>Annual Service</source>
        <translation>Ежегодное обслуживание</translation>
    </message>
    <message>
        <source>Send Manual Transfer</source>
        <translation>Ручная передача данных</translation>
    </message>
    <message>
        <source>Information about current day</source>
        <translation>Информация о текущем дне</translation>
    </message>
    <message>
        <source>Print Current Tax Rates</source>
        <translation>Печать текущих налоговых ставок</translation>
    </message>
    <message>
        <source>Import Clients</source>
        <translation>Импорт клиентов</translation>
    </message>
    <message>
        <source>Export Clients</source>
        <translation>Экспорт клиентов</translation>
    </message>
    <message>
        <source>Get GSM Data</source>
        <translation>Получить данные GSM</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>Дата обслуживания</translation>
    </message>
    <message>
        <source>Verify Device&apos;s Parameters/Blue Tooth</source>
        <translation>Проверить параметры устройства/Bluetooth</translation>
    </message>
    <message>
        <source>Load Image for STM32L031 display</source>
        <translation>Загрузить изображение для дисплея STM32L031</translation>
    </message>
    <message>
        <source>Devices with Blue Tooth Settings</source>
        <translation>Настройки Bluetooth-устройств</translation>
    </message>
    <message>
        <source>Get Firmware Info</source>
        <translation>Информация о прошивке</translation>
    </message>
    <message>
        <source>Telecom server URL</source>
        <translation>URL сервера оператора связи</translation>
    </message>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Демо-продажи НАП</translation>
    </message>
    <message>
        <source>Restart Application With Admin Rights</source>
        <translation>Перезапустить программу с правами администратора</translation>
    </message>
    <message>
        <source>Import GPRS Parameters</source>
        <translation>Импорт параметров GPRS</translation>
    </message>
    <message>
        <source>Export GPRS Parameters</source>
        <translation>Экспорт параметров GPRS</translation>
    </message>
    <message>
        <source>Show Log File Folder</source>
        <translation>Показать папку файлов журнала</translation>
    </message>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Информация о QR-коде клиента</translation>
    </message>
    <message>
        <source>Currency Parameter Information</source>
        <translation>Информация о валютном параметре</translation>
    </message>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Настройки сервера NCT / прокси</translation>
    </message>
    <message>
        <source>Geo Location</source>
        <translation>Геолокация</translation>
    </message>
    <message>
        <source>System Params</source>
        <translation>Системные параметры</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Отделы</translation>
    </message>
    <message>
        <source>PLU Codes</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <source>Logo Lines</source>
        <translation>Строки логотипа</translation>
    </message>
    <message>
        <source>Tax Groups</source>
        <translation>Налоговые группы</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Оплаты</translation>
    </message>
    <message>
        <source>Packings</source>
        <translation>Упаковки</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Comment Lines</source>
        <translation>Строки комментариев</translation>
    </message>
    <message>
        <source>Measuring Units</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>Additional Taxes</source>
        <translation>Дополнительные налоги</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Валюты</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Маршруты</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Станции</translation>
    </message>
    <message>
        <source>Route Prices</source>
        <translation>Цены маршрутов</translation>
    </message>
    <message>
        <source>Parking Info</source>
        <translation>Информация о парковке</translation>
    </message>
    <message>
        <source>Communication Parameters</source>
        <translation>Параметры связи</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>From Number</source>
        <translation>С номера</translation>
    </message>
    <message>
        <source>To Number</source>
        <translation>До номера</translation>
    </message>
    <message>
        <source>Read Range</source>
        <translation>Прочитать диапазон</translation>
    </message>
    <message>
        <source>Program Range</source>
        <translation>Записать диапазон</translation>
    </message>
    <message>
        <source>Exact Data</source>
        <translation>Точное совпадение</translation>
    </message>
    <message>
        <source>Containing Data</source>
        <translation>Содержит</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Check Barcodes for Duplicate Entries.</source>
        <translation>Проверка штрихкодов на дубликаты.</translation>
    </message>
    <message>
        <source>Check Barcodes</source>
        <translation>Проверить штрихкоды</translation>
    </message>
    <message>
        <source>Might be needed to put on a service jumper</source>
        <translation>Может потребоваться установить сервисную перемычку</translation>
    </message>
    <message>
        <source>Reset Passwords</source>
        <translation>Сбросить пароли</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитать</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Read All 10000 stations</source>
        <translation>Прочитать все 10000 станций</translation>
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
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>New
Document</source>
        <translation>Новый
документ</translation>
    </message>
    <message>
        <source>Create a New Document</source>
        <translation>Создать новый документ</translation>
    </message>
    <message>
        <source>Open
Document</source>
        <translation>Открыть
документ</translation>
    </message>
    <message>
        <source>Open an Existing Document</source>
        <translation>Открыть существующий документ</translation>
    </message>
    <message>
        <source>Save
Document</source>
        <translation>Сохранить
документ</translation>
    </message>
    <message>
        <source>Save a Document</source>
        <translation>Сохранить документ</translation>
    </message>
    <message>
        <source>Save under Different Name</source>
        <translation>Сохранить под другим именем</translation>
    </message>
    <message>
        <source>Exit Application</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Import Communication Parameters</source>
        <translation>Импорт параметров связи</translation>
    </message>
    <message>
        <source>Export Communication Parameters</source>
        <translation>Экспорт параметров связи</translation>
    </message>
    <message>
        <source>New
Row</source>
        <translation>Новая
строка</translation>
    </message>
    <message>
        <source>Read
Table</source>
        <translation>Прочитать
таблицу</translation>
    </message>
    <message>
        <source>Program
Table</source>
        <translation>Записать
таблицу</translation>
    </message>
    <message>
        <source>Read
All</source>
        <translation>Прочитать
все</translation>
    </message>
    <message>
        <source>Program
All</source>
        <translation>Записать
все</translation>
    </message>
    <message>
        <source>Delete
Selected</source>
        <translation>Удалить
выбранные</translation>
    </message>
    <message>
        <source>Get Device Status</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>Get Device
Status</source>
        <translation>Статус
устройства</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Настройки GPRS</translation>
    </message>
    <message>
        <source>Change SD Card</source>
        <translation>Замена SD-карты</translation>
    </message>
    <message>
        <source>Commission Taxes</source>
        <translation>Комиссионные сборы</translation>
    </message>
    <message>
        <source>TIN/NIN</source>
        <translation>ИНН/ИИН</translation>
    </message>
    <message>
        <source>Read Stations in Range</source>
        <translation>Прочитать станции в диапазоне</translation>
    </message>
    <message>
        <source>Delete Selected PLU Codes</source>
        <translation>Удалить выбранные товары</translation>
    </message>
    <message>
        <source>Change Image for Selected PLU</source>
        <translation>Изменить изображение выбранного товара</translation>
    </message>
    <message>
        <source>Delete Selected Buyer&apos;s Data</source>
        <translation>Удалить данные выбранных покупателей</translation>
    </message>
    <message>
        <source>Change Price of the Selected PLU Codes</source>
        <translation>Изменить цену выбранных товаров</translation>
    </message>
    <message>
        <source>Delete Selected Currency</source>
        <translation>Удалить выбранную валюту</translation>
    </message>
    <message>
        <source>Reinitialise Currencies</source>
        <translation>Переинициализировать валюты</translation>
    </message>
    <message>
        <source>Delete Selected Route&apos;s Data</source>
        <translation>Удалить данные выбранного маршрута</translation>
    </message>
    <message>
        <source>Delete All Routes Data</source>
        <translation>Удалить данные всех маршрутов</translation>
    </message>
    <message>
        <source>Delete Selected Station&apos;s Data</source>
        <translation>Удалить данные выбранной станции</translation>
    </message>
    <message>
        <source>Delete All Stations Data</source>
        <translation>Удалить данные всех станций</translation>
    </message>
    <message>
        <source>Product catalogue not available</source>
        <translation>Каталог товаров недоступен</translation>
    </message>
    <message>
        <source>Read from server</source>
        <translation>Прочитать с сервера</translation>
    </message>
    <message>
        <source>Check if service jumper is put and device is in &apos;Service&apos; mode.</source>
        <translation>Проверьте, установлена ли сервисная перемычка и находится ли устройство в &apos;Сервисном&apos; режиме.</translation>
    </message>
    <message>
        <source>seconds passed</source>
        <translation>сек. прошло</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Файлы типа</translation>
    </message>
    <message>
        <source>Scanning for known devices..</source>
        <translation>Поиск известных устройств..</translation>
    </message>
    <message>
        <source>To perform this action, a printer device must be connected to the PC.</source>
        <translation>Для выполнения этого действия к ПК должен быть подключён принтер.</translation>
    </message>
    <message>
        <source>Commission Tax</source>
        <translation>Комиссионный сбор</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Налоговая группа</translation>
    </message>
    <message>
        <source>FISCAL</source>
        <translation>ФИСКАЛЬНЫЙ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>PLU Link</source>
        <translation>Привязка к товару</translation>
    </message>
    <message>
        <source>There were errors while reading:</source>
        <translation>При чтении возникли ошибки:</translation>
    </message>
    <message>
        <source>There were errors while programming:</source>
        <translation>При программировании возникли ошибки:</translation>
    </message>
    <message>
        <source>Do you want to program all data to device?
(Previous data will be replaced with current tables data)</source>
        <translation>Записать все данные в устройство?
(Прежние данные будут заменены данными текущих таблиц)</translation>
    </message>
    <message>
        <source>Programming a single line is not allowed.</source>
        <translation>Программирование одной строки не допускается.</translation>
    </message>
    <message>
        <source>Duplicate Barcode</source>
        <translation>Повторяющийся штрихкод</translation>
    </message>
    <message>
        <source>Found %1 Duplicate Barcodes among %2.</source>
        <translation>Найдено повторяющихся штрихкодов: %1 из %2.</translation>
    </message>
    <message>
        <source>Duplicated entries were selected in the table.</source>
        <translation>Повторяющиеся записи выделены в таблице.</translation>
    </message>
    <message>
        <source>Not Found any Duplicate Barcodes among %1 PLUs in the table.</source>
        <translation>Повторяющиеся штрихкоды среди %1 товаров в таблице не найдены.</translation>
    </message>
    <message>
        <source>Do you want to reinitialise all currencies data?
(Previously written data will be replaced with the default ones)</source>
        <translation>Переинициализировать все данные валют?
(Ранее записанные данные будут заменены значениями по умолчанию)</translation>
    </message>
    <message>
        <source>Currencies was reinitialised successfully.</source>
        <translation>Валюты успешно переинициализированы.</translation>
    </message>
    <message>
        <source>Failed to </source>
        <translation>Не удалось </translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Закрыть текущий документ?</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Подвал</translation>
    </message>
    <message>
        <source>done</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>partly done</source>
        <translation>выполнено частично</translation>
    </message>
    <message>
        <source>not done</source>
        <translation>не выполнено</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Строка %1 (%2)</translation>
    </message>
    <message>
        <source>%1: its data is too long for one command (at most %2 bytes)</source>
        <translation>%1: данные слишком длинные для одной команды (не более %2 байт)</translation>
    </message>
    <message>
        <source>; the record stays under its old number %1</source>
        <translation>; запись остаётся под старым номером %1</translation>
    </message>
    <message>
        <source>; programming it back under its old number %1 failed:%2</source>
        <translation>; не удалось записать её обратно под старым номером %1:%2</translation>
    </message>
    <message>
        <source>Keep in mind, that entered text for the &apos;Footer&apos;</source>
        <translation>Имейте в виду, что введённый текст для поля &apos;Подвал&apos;</translation>
    </message>
    <message>
        <source>will be printed, surrounded by &apos;# &apos; &apos; #&apos;</source>
        <translation>будет напечатан в обрамлении &apos;# &apos; &apos; #&apos;</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Например</translation>
    </message>
    <message>
        <source>       Welcome again!       </source>
        <translation>       Ждём вас снова!       </translation>
    </message>
    <message>
        <source>will be printed:</source>
        <translation>будет напечатано:</translation>
    </message>
    <message>
        <source>The system&apos;s secret store cannot be reached: the API key and the proxy password are kept for this session only and are not saved.</source>
        <translation>Системное хранилище секретов недоступно: API-ключ и пароль прокси хранятся только в течение этого сеанса и не сохраняются.</translation>
    </message>
    <message>
        <source>Document opened</source>
        <translation>Документ открыт</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Сохранить базу данных</translation>
    </message>
    <message>
        <source>Open Existing Database</source>
        <translation>Открыть существующую базу данных</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Файлы баз данных (*.db)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>XML files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Saving into %1 replaces these tables, which were not read from it; what they hold is lost:
%2

Save anyway?</source>
        <translation>Сохранение в %1 заменит эти таблицы, которые не были из него прочитаны; их содержимое будет потеряно:
%2

Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Saving Document</source>
        <translation>Сохранение документа</translation>
    </message>
    <message>
        <source>Document saved</source>
        <translation>Документ сохранён</translation>
    </message>
    <message>
        <source>These tables of %1 were not read; their tabs stay empty:
%2</source>
        <translation>Эти таблицы из %1 не были прочитаны; их вкладки остаются пустыми:
%2</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Programming System Parameters</source>
        <translation>Программирование системных параметров</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>Отделы</translation>
    </message>
    <message>
        <source>Programming Departments</source>
        <translation>Программирование отделов</translation>
    </message>
    <message>
        <source>PLU codes</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Programming PLU Codes</source>
        <translation>Программирование товаров</translation>
    </message>
    <message>
        <source>operators</source>
        <translation>Операторы</translation>
    </message>
    <message>
        <source>Programming Operators</source>
        <translation>Программирование операторов</translation>
    </message>
    <message>
        <source>Programming Lines</source>
        <translation>Программирование строк</translation>
    </message>
    <message>
        <source>taxes</source>
        <translation>Налоги</translation>
    </message>
    <message>
        <source>Programming Tax Groups</source>
        <translation>Программирование налоговых групп</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Оплаты</translation>
    </message>
    <message>
        <source>Programming Payments</source>
        <translation>Программирование оплат</translation>
    </message>
    <message>
        <source>packings</source>
        <translation>Упаковки</translation>
    </message>
    <message>
        <source>Programming Packings</source>
        <translation>Программирование упаковок</translation>
    </message>
    <message>
        <source>buyer&apos;s data</source>
        <translation>Данные покупателей</translation>
    </message>
    <message>
        <source>Programming Buyer&apos;s Data</source>
        <translation>Программирование данных покупателей</translation>
    </message>
    <message>
        <source>Programming Currencies</source>
        <translation>Программирование валют</translation>
    </message>
    <message>
        <source>PLU codes Table is empty.</source>
        <translation>Таблица товаров пуста.</translation>
    </message>
    <message>
        <source>Clients Table is empty.</source>
        <translation>Таблица клиентов пуста.</translation>
    </message>
    <message>
        <source>Communication Parameters Table is empty.</source>
        <translation>Таблица параметров связи пуста.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for writing.</source>
        <translation>Не удалось открыть файл %1 для записи.</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which an XML file cannot carry. Nothing was exported.</source>
        <translation>Строка %1, столбец %2 (%3) содержит символ U+%4, который нельзя записать в XML-файл. Ничего не экспортировано.</translation>
    </message>
    <message>
        <source>Failed to open file %1 for reading.</source>
        <translation>Не удалось открыть файл %1 для чтения.</translation>
    </message>
    <message>
        <source>The file %1 is not a table file.</source>
        <translation>Файл %1 не является файлом таблицы.</translation>
    </message>
    <message>
        <source>The file %1 is not well-formed XML (line %2): %3</source>
        <translation>Файл %1 не является корректным XML (строка %2): %3</translation>
    </message>
    <message>
        <source>Import stopped at line %1: the line is empty.</source>
        <translation>Импорт остановлен на строке %1: строка пуста.</translation>
    </message>
    <message>
        <source>Can&apos;t Open Database</source>
        <translation>Не удаётся открыть базу данных</translation>
    </message>
    <message>
        <source>%1: not a table</source>
        <translation>%1: не таблица</translation>
    </message>
    <message>
        <source>%1: other columns than this program writes (a file of another version)</source>
        <translation>%1: столбцы отличаются от тех, что записывает эта программа (файл другой версии)</translation>
    </message>
    <message>
        <source>Saving cancelled; the file was not changed.</source>
        <translation>Сохранение отменено; файл не изменён.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Product catalogue lookup failed</source>
        <translation>Ошибка поиска в каталоге товаров</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>Not programmed, so that the device keeps what it holds:</source>
        <translation>Не записано, чтобы устройство сохранило свои данные:</translation>
    </message>
    <message>
        <source>Program All was cancelled:</source>
        <translation>Запись всех данных отменена:</translation>
    </message>
    <message>
        <source>Read All was cancelled:</source>
        <translation>Чтение всех данных отменено:</translation>
    </message>
    <message>
        <source> Not programmed - its read failed</source>
        <translation> Не записано - ошибка чтения</translation>
    </message>
    <message>
        <source> Not programmed - the read of the table stopped before its end</source>
        <translation> Не записано - чтение таблицы остановлено до её конца</translation>
    </message>
    <message>
        <source> Not programmed - never read from the device</source>
        <translation> Не записано - ни разу не прочитано с устройства</translation>
    </message>
    <message>
        <source>Reading System Parameters</source>
        <translation>Чтение системных параметров</translation>
    </message>
    <message>
        <source>Reading Departments</source>
        <translation>Чтение отделов</translation>
    </message>
    <message>
        <source>Reading Operators</source>
        <translation>Чтение операторов</translation>
    </message>
    <message>
        <source>Reading Lines</source>
        <translation>Чтение строк</translation>
    </message>
    <message>
        <source>Reading Tax Groups</source>
        <translation>Чтение налоговых групп</translation>
    </message>
    <message>
        <source>Reading Payments</source>
        <translation>Чтение оплат</translation>
    </message>
    <message>
        <source>Reading Packings</source>
        <translation>Чтение упаковок</translation>
    </message>
    <message>
        <source>Reading Buyer&apos;s Data</source>
        <translation>Чтение данных покупателей</translation>
    </message>
    <message>
        <source>Reading PLU Codes</source>
        <translation>Чтение товаров</translation>
    </message>
    <message>
        <source>Reading Currencies</source>
        <translation>Чтение валют</translation>
    </message>
    <message>
        <source>Serial FD number in the store</source>
        <translation>Порядковый номер ФУ в магазине</translation>
    </message>
    <message>
        <source>Enter 2 digits (01 by default). Possible values: 01-99</source>
        <translation>Введите 2 цифры (по умолчанию 01). Допустимые значения: 01-99</translation>
    </message>
    <message>
        <source>3 - &apos;myPOS&apos; protocol</source>
        <translation>3 - протокол &apos;myPOS&apos;</translation>
    </message>
    <message>
        <source>3 - reserved</source>
        <translation>3 - зарезервировано</translation>
    </message>
    <message>
        <source>4 - &apos;CAS&apos; protocol</source>
        <translation>4 - протокол &apos;CAS&apos;</translation>
    </message>
    <message>
        <source>Automatic daily Z report schedule</source>
        <translation>Расписание автоматического дневного Z-отчёта</translation>
    </message>
    <message>
        <source>Hour and minutes for automatic daily Z report (0000 by default).With a value of 0000 and printed receipts, at 23:59:59 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.With a value of 1705 and printed receipts, at 17:05 on the day of the last receipt, the ECR will write a full daily financial report in the EJT and in FM and will generate an document for it.</source>
        <translation>Час и минуты автоматического дневного Z-отчёта (по умолчанию 0000). При значении 0000 и напечатанных чеках в 23:59:59 дня последнего чека ККМ запишет полный дневной финансовый отчёт в ЭКЛ и в ФП и сформирует по нему документ. При значении 1705 и напечатанных чеках в 17:05 дня последнего чека ККМ запишет полный дневной финансовый отчёт в ЭКЛ и в ФП и сформирует по нему документ.</translation>
    </message>
    <message>
        <source>Not used.</source>
        <translation>Не используется.</translation>
    </message>
    <message>
        <source>Programming..</source>
        <translation>Программирование..</translation>
    </message>
    <message>
        <source>Reading..</source>
        <translation>Чтение..</translation>
    </message>
    <message>
        <source>Row %1, column %2 (%3) holds the character U+%4, which a CSV file cannot carry. Nothing was exported.</source>
        <translation>Строка %1, столбец %2 (%3) содержит символ U+%4, который нельзя записать в CSV-файл. Ничего не экспортировано.</translation>
    </message>
    <message>
        <source>ended by a link failure:%1</source>
        <translation>прервано из-за сбоя связи:%1</translation>
    </message>
    <message>
        <source>nothing was read from the device</source>
        <translation>с устройства ничего не прочитано</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Номер устройства</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Вид документа</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Document Date/Time</source>
        <translation>Дата/время документа</translation>
    </message>
    <message>
        <source>UNP</source>
        <translation>УНП</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Общая сумма</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Счёт-фактура №</translation>
    </message>
    <message>
        <source>Receiver EIK</source>
        <translation>ЕИК получателя</translation>
    </message>
    <message>
        <source>Refund Bon Number</source>
        <translation>Номер возвращённого чека</translation>
    </message>
    <message>
        <source>Refund Invoice Number</source>
        <translation>Номер возвращённой счёт-фактуры</translation>
    </message>
    <message>
        <source>Refund Reason</source>
        <translation>Причина возврата</translation>
    </message>
    <message>
        <source>Trying to export empty data.</source>
        <translation>Попытка экспорта пустых данных.</translation>
    </message>
    <message>
        <source>Failed to write file %1.</source>
        <translation>Не удаётся записать файл %1.</translation>
    </message>
    <message>
        <source>Save Ejt File</source>
        <translation>Сохранить файл ЭЖ</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Файлы BIN (*.bin)</translation>
    </message>
    <message>
        <source>Image files (*.bmp *.png *.jpg)</source>
        <translation>Файлы изображений (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save BIN File</source>
        <translation>Сохранить файл BIN</translation>
    </message>
    <message>
        <source>Restart the program now to work with %1?</source>
        <translation>Перезапустить программу сейчас для работы со страной %1?</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start offers %2.</source>
        <translation>Программа продолжает работу со страной %1; при следующем запуске будет предложена %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n строка с ошибкой чтения</numerusform>
            <numerusform>%n строки с ошибкой чтения</numerusform>
            <numerusform>%n строк с ошибкой чтения</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n строка чтения, остановленного до конца таблицы</numerusform>
            <numerusform>%n строки чтения, остановленного до конца таблицы</numerusform>
            <numerusform>%n строк чтения, остановленного до конца таблицы</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n строка, ни разу не прочитанная с устройства</numerusform>
            <numerusform>%n строки, ни разу не прочитанные с устройства</numerusform>
            <numerusform>%n строк, ни разу не прочитанных с устройства</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n строка без пароля оператора</numerusform>
            <numerusform>%n строки без пароля оператора</numerusform>
            <numerusform>%n строк без пароля оператора</numerusform>
        </translation>
    </message>
    <message>
        <source>EJT Copies Viewer</source>
        <translation>Просмотр копий ЭКЛ</translation>
    </message>
    <message>
        <source>The program goes on with %1; its next start opens %2 without asking.</source>
        <translation>Программа продолжает работу со страной %1; при следующем запуске откроется %2 без вопроса.</translation>
    </message>
    <message>
        <source>The header of %1 does not have the column &quot;%2&quot; in place %3: a column is missing or out of place. Nothing was imported.</source>
        <translation>В заголовке файла %1 нет столбца «%2» на месте %3: столбец отсутствует или стоит не на своём месте. Ничего не импортировано.</translation>
    </message>
</context>
<context>
    <name>OpersRepDialog</name>
    <message>
        <source>Operators Report</source>
        <translation>Отчёт по операторам</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Тип отчёта</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-отчёт</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Read to a file</source>
        <translation>Чтение в файл</translation>
    </message>
    <message>
        <source>Short format of the report.</source>
        <translation>Краткий формат отчёта.</translation>
    </message>
    <message>
        <source>Short Format</source>
        <translation>Краткий формат</translation>
    </message>
    <message>
        <source>Full format of the report.</source>
        <translation>Полный формат отчёта.</translation>
    </message>
    <message>
        <source>Full Format</source>
        <translation>Полный формат</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Введите пароль</translation>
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
        <translation>Периодический отчёт по отделам</translation>
    </message>
    <message>
        <source>Report Type</source>
        <translation>Тип отчёта</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-отчёт</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Печать диагностической информации</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>PrinterDisplayDialog</name>
    <message>
        <source>Printer Change Display</source>
        <translation>Принтер: смена дисплея</translation>
    </message>
    <message>
        <source>Display Type</source>
        <translation>Тип дисплея</translation>
    </message>
    <message>
        <source>Display 1 x 16</source>
        <translation>Дисплей 1 x 16</translation>
    </message>
    <message>
        <source>JP201 - Without Jumper !!!</source>
        <translation>JP201 - без перемычки !!!</translation>
    </message>
    <message>
        <source>JP202 - Position 2-3</source>
        <translation>JP202 - положение 2-3</translation>
    </message>
    <message>
        <source>JP203 - Without Jumper !!!</source>
        <translation>JP203 - без перемычки !!!</translation>
    </message>
    <message>
        <source>Display 2 x 20</source>
        <translation>Дисплей 2 x 20</translation>
    </message>
    <message>
        <source>JP201 - Position 1-2</source>
        <translation>JP201 - положение 1-2</translation>
    </message>
    <message>
        <source>JP202 - Position 1-2</source>
        <translation>JP202 - положение 1-2</translation>
    </message>
    <message>
        <source>JP203 - N/A</source>
        <translation>JP203 - нет</translation>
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
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>To avoid damages to printer or to display,&lt;br&gt;before program printer to use new display, please unplug current display !!!</source>
        <translation>Чтобы не повредить принтер или дисплей,&lt;br&gt;перед программированием принтера на новый дисплей отключите текущий дисплей !!!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Param</source>
        <translation>Системный параметр</translation>
    </message>
    <message>
        <source>Failed to change the system parameters: </source>
        <translation>Не удалось изменить системные параметры: </translation>
    </message>
    <message>
        <source>Data length %1 of system parameter %2 does not match the specified length of %3.</source>
        <translation>Длина данных %1 системного параметра %2 не совпадает с заданной длиной %3.</translation>
    </message>
    <message>
        <source>for</source>
        <translation>для</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 1-2 (from the side of USB)</source>
        <translation>Плата питания JP102 - положение 1-2 (со стороны USB)</translation>
    </message>
    <message>
        <source>Power PCB JP102 - Position 2-3 (from the side of DC plug)</source>
        <translation>Плата питания JP102 - положение 2-3 (со стороны разъёма DC)</translation>
    </message>
    <message>
        <source>Display change completed successfully.

Please, check again jumpers,
restart printer,
and plugin the new display.</source>
        <translation>Смена дисплея успешно завершена.

Проверьте ещё раз перемычки,
перезапустите принтер
и подключите новый дисплей.</translation>
    </message>
    <message>
        <source>Display size %1</source>
        <translation>Размер дисплея %1</translation>
    </message>
    <message>
        <source>Display characters from %1</source>
        <translation>Символы дисплея с %1</translation>
    </message>
    <message>
        <source>Reading system parameter %1</source>
        <translation>Чтение системного параметра %1</translation>
    </message>
    <message>
        <source>Writing system parameter %1</source>
        <translation>Запись системного параметра %1</translation>
    </message>
    <message>
        <source>The system parameters were written.</source>
        <translation>Системные параметры записаны.</translation>
    </message>
    <message>
        <source>The system parameters were not all written.</source>
        <translation>Записаны не все системные параметры.</translation>
    </message>
    <message>
        <source>The display change was not completed:</source>
        <translation>Смена дисплея не завершена:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Каталог:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительский каталог</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Найти каталог</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Каталоги</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показать ск&amp;рытые файлы</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Недавние документы</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Перейти в родительский каталог</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Создать новую папку</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Переключить в режим списка</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Переключить в подробный режим</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Места и закладки</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Действительно удалить «%1»?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не найден.
Проверьте правильность указанного имени файла.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Каталог не найден.
Проверьте правильность указанного имени каталога.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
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
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мой компьютер</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>BIN files (*.bin)</source>
        <translation>Файлы BIN (*.bin)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Файлы типа</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Показать подробности...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скрыть подробности...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>refund</source>
        <translation>возврат</translation>
    </message>
    <message>
        <source>&apos;CACHE&apos;</source>
        <translation>&apos;НАЛИЧНЫЕ&apos;</translation>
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
        <translation>&apos;внешние купоны&apos;</translation>
    </message>
    <message>
        <source>&apos;on wrapping&apos;</source>
        <translation>&apos;упаковка&apos;</translation>
    </message>
    <message>
        <source>&apos;internal service&apos;</source>
        <translation>&apos;внутреннее обслуживание&apos;</translation>
    </message>
    <message>
        <source>&apos;by damage&apos;</source>
        <translation>&apos;порча&apos;</translation>
    </message>
    <message>
        <source>&apos;on credit / debit cards&apos;</source>
        <translation>&apos;кредитными / дебетовыми картами&apos;</translation>
    </message>
    <message>
        <source>&apos;on bank transfers&apos;</source>
        <translation>&apos;банковскими переводами&apos;</translation>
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
        <translation>Зона 0 - оплата только в BGN</translation>
    </message>
    <message>
        <source> IN BGN</source>
        <translation> В BGN</translation>
    </message>
    <message>
        <source>Zone 1 - payments only in BGN and prints totals in EURO</source>
        <translation>Зона 1 - оплата только в BGN, итоги печатаются в евро</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (1)</source>
        <translation>Зона 2 - оплата только в евро, итоги печатаются в BGN (1)</translation>
    </message>
    <message>
        <source> IN EURO</source>
        <translation> В ЕВРО</translation>
    </message>
    <message>
        <source>Zone 2 - payments only in EURO and prints totals in BGN (2)</source>
        <translation>Зона 2 - оплата только в евро, итоги печатаются в BGN (2)</translation>
    </message>
    <message>
        <source>Zone 3 - payments only in EURO</source>
        <translation>Зона 3 - оплата только в евро</translation>
    </message>
    <message>
        <source>The date is before the date of the previous document</source>
        <translation>Дата раньше даты предыдущего документа</translation>
    </message>
    <message>
        <source>Total Turnover</source>
        <translation>Общий оборот</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Оборот</translation>
    </message>
    <message>
        <source>Macedonian products</source>
        <translation>македонские товары</translation>
    </message>
    <message>
        <source>Total Refund Turnover</source>
        <translation>Общий оборот возвратов</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Возврат</translation>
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
        <translation>Общий оборот минеральных масел</translation>
    </message>
    <message>
        <source>Total Amount of mineral oils</source>
        <translation>Общее количество минеральных масел</translation>
    </message>
    <message>
        <source>Fiscal Bon</source>
        <translation>Фискальный чек</translation>
    </message>
    <message>
        <source>Parsing read data...</source>
        <translation>Обработка прочитанных данных...</translation>
    </message>
    <message>
        <source>X Report</source>
        <translation>X-отчёт</translation>
    </message>
    <message>
        <source>Z Report</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Service Bon</source>
        <translation>Служебный чек</translation>
    </message>
    <message>
        <source>FM Report</source>
        <translation>Отчёт из ФП</translation>
    </message>
    <message>
        <source>CMOS Error</source>
        <translation>Ошибка CMOS</translation>
    </message>
    <message>
        <source>Entered or Delivered Amount</source>
        <translation>Внесённая или выданная сумма</translation>
    </message>
    <message>
        <source>Copy Bon</source>
        <translation>Копия чека</translation>
    </message>
    <message>
        <source>Data to NAP</source>
        <translation>Данные для НАП</translation>
    </message>
    <message>
        <source>Sale</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Refund - Claim</source>
        <translation>Возврат - рекламация</translation>
    </message>
    <message>
        <source>Refund - Operator Mistake</source>
        <translation>Возврат - ошибка оператора</translation>
    </message>
    <message>
        <source>Refund - Other Reason</source>
        <translation>Возврат - другая причина</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>ReceiptPicture</name>
    <message>
        <source>Invalid Data for Data Matrix Code. Length: </source>
        <translation>Неверные данные для кода Data Matrix. Длина: </translation>
    </message>
    <message>
        <source>Invalid Data for QR Code. Length: </source>
        <translation>Неверные данные для QR-кода. Длина: </translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неверные входные данные</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Чтение ЭКЛ с устройства остановлено.</translation>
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
        <translation>В устройстве нет данных для чека</translation>
    </message>
    <message>
        <source>Failed to save receipt to an image</source>
        <translation>Не удалось сохранить чек как изображение</translation>
    </message>
</context>
<context>
    <name>SalesDemoDialog</name>
    <message>
        <source>Sales Demo NAP</source>
        <translation>Демо-продажи НАП</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message>
        <source>Output File Location:</source>
        <translation>Расположение выходного файла:</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Print On Device</source>
        <translation>Печать на устройстве</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продать</translation>
    </message>
    <message>
        <source>Apple Pie</source>
        <translation>Яблочный пирог</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>Хлеб</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Торт</translation>
    </message>
    <message>
        <source>Candy</source>
        <translation>Конфета</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Кофе</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>Мороженое</translation>
    </message>
    <message>
        <source>Juice</source>
        <translation>Сок</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Улыбка</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Чай</translation>
    </message>
    <message>
        <source>Toy</source>
        <translation>Игрушка</translation>
    </message>
    <message>
        <source>The fiscal receipt is still open on the device.</source>
        <translation>Фискальный чек на устройстве всё ещё открыт.</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Supports eShop Mode</source>
        <translation>Поддерживает режим eShop</translation>
    </message>
    <message>
        <source>Registered for Work in eShop mode</source>
        <translation>Зарегистрировано для работы в режиме eShop</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Opened</source>
        <translation>Фискальный чек не открыт</translation>
    </message>
    <message>
        <source>The Article&apos;s&apos; Price Not Found</source>
        <translation>Цена товара не найдена</translation>
    </message>
    <message>
        <source>The Fiscal Bon isn&apos;t Closed</source>
        <translation>Фискальный чек не закрыт</translation>
    </message>
    <message>
        <source>Invalid Input Data</source>
        <translation>Неверные входные данные</translation>
    </message>
    <message>
        <source>Reading EJT from device stopped.</source>
        <translation>Чтение ЭКЛ с устройства остановлено.</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>response</source>
        <translation>ответ</translation>
    </message>
    <message>
        <source>Failed to parse the command</source>
        <translation>Не удалось разобрать команду</translation>
    </message>
    <message>
        <source>Use %1 to 254 or 0x%2 to 0xFE values</source>
        <translation>Используйте значения от %1 до 254 или от 0x%2 до 0xFE</translation>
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
        <translation>Новый</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>New Row</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Load sample template with line feed commands</source>
        <translation>Загрузить образец с командами протяжки строки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stop On First Error</source>
        <translation>Остановить при первой ошибке</translation>
    </message>
    <message>
        <source>Commands Delay</source>
        <translation>Задержка между командами</translation>
    </message>
    <message>
        <source>Delay between sequential commands in the table (0 to 600000)</source>
        <translation>Задержка между последовательными командами таблицы (от 0 до 600000)</translation>
    </message>
    <message>
        <source>Repeat All / Repeat Delay</source>
        <translation>Повторить всё / задержка повтора</translation>
    </message>
    <message>
        <source>Repeat all commands in the table</source>
        <translation>Повторить все команды таблицы</translation>
    </message>
    <message>
        <source>Delay before repeating all commands in the table (0 to 600000)</source>
        <translation>Задержка перед повтором всех команд таблицы (от 0 до 600000)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>KTest file opened</source>
        <translation>Файл KTest открыт</translation>
    </message>
    <message>
        <source>Do you want to quit current document?</source>
        <translation>Закрыть текущий документ?</translation>
    </message>
    <message>
        <source>The KTest file could not be read</source>
        <translation>Не удалось прочитать файл KTest</translation>
    </message>
    <message>
        <source>The KTest file could not be written</source>
        <translation>Не удалось записать файл KTest</translation>
    </message>
    <message>
        <source>KTest file saved</source>
        <translation>Файл KTest сохранён</translation>
    </message>
    <message>
        <source>Additional commands</source>
        <translation>Дополнительные команды</translation>
    </message>
    <message>
        <source>START LOOP - repeat the commands up to END LOOP as many times as Data says</source>
        <translation>START LOOP - повторить команды до END LOOP столько раз, сколько указано в Data</translation>
    </message>
    <message>
        <source>END LOOP - the end of the repeated commands</source>
        <translation>END LOOP - конец повторяемых команд</translation>
    </message>
    <message>
        <source>%1 - wait as many milliseconds as Data says</source>
        <translation>%1 - ждать столько миллисекунд, сколько указано в Data</translation>
    </message>
    <message>
        <source>BREAK - stop</source>
        <translation>BREAK - остановить</translation>
    </message>
    <message>
        <source>Special Data symbols</source>
        <translation>Специальные символы в Data</translation>
    </message>
    <message>
        <source>\xHH - any byte from 0x01 to 0xFF in two hexadecimal digits, e.g. \x1D</source>
        <translation>\xHH - любой байт от 0x01 до 0xFF двумя шестнадцатеричными цифрами, например \x1D</translation>
    </message>
    <message>
        <source>The port of the device could not be opened.</source>
        <translation>Не удалось открыть порт устройства.</translation>
    </message>
    <message>
        <source>The content of the KTest file is changed.
Do you want to save changes before exit?</source>
        <translation>Содержимое файла KTest изменено.
Сохранить изменения перед выходом?</translation>
    </message>
    <message>
        <source>Opening stopped; rows read: %1. The rest of the file is not in the table</source>
        <translation>Открытие остановлено; прочитано строк: %1. Остальная часть файла не в таблице</translation>
    </message>
</context>
<context>
    <name>SdChangeDialog</name>
    <message>
        <source>Change SD Card</source>
        <translation>Замена SD-карты</translation>
    </message>
    <message>
        <source>Change because of damage of old EJT</source>
        <translation>Замена из-за повреждения старой ЭКЛ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
</context>
<context>
    <name>ServerProxySettingsDialog</name>
    <message>
        <source>NCT Server Setting / Proxy Settings</source>
        <translation>Настройки сервера NCT / прокси</translation>
    </message>
    <message>
        <source>When saving PLUs, reading their names from the NCT server</source>
        <translation>При сохранении товаров считывать их наименования с сервера NCT</translation>
    </message>
    <message>
        <source>Using services of the NCT server</source>
        <translation>Использование услуг сервера NCT</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Use API Key</source>
        <translation>Использовать API-ключ</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-ключ</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Использовать прокси</translation>
    </message>
    <message>
        <source>Proxy Server IP</source>
        <translation>IP прокси-сервера</translation>
    </message>
    <message>
        <source>For example: 192.168.1.1</source>
        <translation>Например: 192.168.1.1</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт прокси</translation>
    </message>
    <message>
        <source>For example: 8080</source>
        <translation>Например: 8080</translation>
    </message>
    <message>
        <source>Use Proxy with Auth</source>
        <translation>Прокси с авторизацией</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Пользователь прокси</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Пароль прокси</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Номер устройства</translation>
    </message>
    <message>
        <source>FM Number</source>
        <translation>Номер ФП</translation>
    </message>
    <message>
        <source>Vat Number</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Firmware Modification</source>
        <translation>Модификация прошивки</translation>
    </message>
    <message>
        <source>Firmware Checksum</source>
        <translation>Контрольная сумма прошивки</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Printer Line Length</source>
        <translation>Длина строки принтера</translation>
    </message>
    <message>
        <source>Comment Line Length</source>
        <translation>Длина строки комментария</translation>
    </message>
    <message>
        <source>Names Length</source>
        <translation>Длина наименований</translation>
    </message>
    <message>
        <source>Payment Names Length</source>
        <translation>Длина наименований оплат</translation>
    </message>
    <message>
        <source>Departments Count</source>
        <translation>Количество отделов</translation>
    </message>
    <message>
        <source>PLU Codes Count</source>
        <translation>Количество товаров</translation>
    </message>
    <message>
        <source>Operators Count</source>
        <translation>Количество операторов</translation>
    </message>
    <message>
        <source>Taxes Count</source>
        <translation>Количество налогов</translation>
    </message>
    <message>
        <source>First Tax Is Editable</source>
        <translation>Первый налог редактируемый</translation>
    </message>
    <message>
        <source>First Non-Editable Tax</source>
        <translation>Первый нередактируемый налог</translation>
    </message>
    <message>
        <source>Payments Count</source>
        <translation>Количество оплат</translation>
    </message>
    <message>
        <source>Fuels Count</source>
        <translation>Количество видов топлива</translation>
    </message>
    <message>
        <source>Graphic Logo Width</source>
        <translation>Ширина графического логотипа</translation>
    </message>
    <message>
        <source>Graphic Logo Height</source>
        <translation>Высота графического логотипа</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Don&apos;t do anything</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Settings Dialog</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Название устройства</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Calculate Check Sum</source>
        <translation>Вычислить контрольную сумму</translation>
    </message>
    <message>
        <source>Communication Settings</source>
        <translation>Настройки связи</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>Blue Tooth Communication Port</source>
        <translation>Порт связи Bluetooth</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Model OK</source>
        <translation>Модель OK</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>Program Language</source>
        <translation>Язык программы</translation>
    </message>
    <message>
        <source>Restart with Admin Rights</source>
        <translation>Перезапуск с правами админа</translation>
    </message>
    <message>
        <source>Read from Device</source>
        <translation>Прочитать с устройства</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fiscalized</source>
        <translation>Фискализировано</translation>
    </message>
    <message>
        <source>Not Fiscalized</source>
        <translation>Не фискализировано</translation>
    </message>
    <message>
        <source>Reg Number</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>PIN of Supplier</source>
        <translation>PIN поставщика</translation>
    </message>
    <message>
        <source>Choose &apos;Communication Port&apos; and &apos;Baud Rate&apos;, then press &apos;Read from device&apos; button</source>
        <translation>Выберите &apos;Порт связи&apos; и &apos;Скорость&apos;, затем нажмите кнопку &apos;Прочитать с устройства&apos;</translation>
    </message>
    <message>
        <source>Please, select model (device name).</source>
        <translation>Выберите модель (название устройства).</translation>
    </message>
    <message>
        <source>Please, select COM port.</source>
        <translation>Выберите COM-порт.</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Подключение к</translation>
    </message>
    <message>
        <source>Selected COM port (%1) is not active/not be opened.</source>
        <translation>Выбранный COM-порт (%1) не активен или не может быть открыт.</translation>
    </message>
    <message>
        <source>Connected to</source>
        <translation>Подключено к</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>The device not accept sent data from PC (NAK)</source>
        <translation>Устройство не принимает данные, отправленные с ПК (NAK)</translation>
    </message>
    <message>
        <source>Unrecognized model for %1 %2</source>
        <translation>Нераспознанная модель для %1 %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Previous Fiscal Bon is not closed.</source>
        <translation>Предыдущий фискальный чек не закрыт.</translation>
    </message>
    <message>
        <source>Void Bon</source>
        <translation>Аннулировать</translation>
    </message>
    <message>
        <source>Previous Non Fiscal Bon is not closed.</source>
        <translation>Предыдущий нефискальный чек не закрыт.</translation>
    </message>
    <message>
        <source>Close Bon</source>
        <translation>Закрыть чек</translation>
    </message>
    <message>
        <source>Error reading from device.</source>
        <translation>Ошибка чтения с устройства.</translation>
    </message>
    <message>
        <source>Device country is different from
specified country in the application.</source>
        <translation>Страна устройства отличается от
страны, указанной в программе.</translation>
    </message>
    <message>
        <source>Chosen in the application: %1
Reported by the device: %2</source>
        <translation>Выбрана в программе: %1
Сообщена устройством: %2</translation>
    </message>
</context>
<context>
    <name>SpecialQrCodeDialog</name>
    <message>
        <source>Client QR Barcode Info</source>
        <translation>Информация о QR-коде клиента</translation>
    </message>
    <message>
        <source>Print QR Barcode Info (System Parameter 5)</source>
        <translation>Печатать QR-код для клиента (системный параметр 5)</translation>
    </message>
    <message>
        <source>Comment Line Begin</source>
        <translation>Строка комментария в начале</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Comment Line End</source>
        <translation>Строка комментария в конце</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Считать</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Device Number</source>
        <translation>Номер устройства</translation>
    </message>
    <message>
        <source>Document Number</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Document Date Time</source>
        <translation>Дата и время документа</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Общая сумма</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Общая скидка</translation>
    </message>
    <message>
        <source>Total Markup</source>
        <translation>Общая надбавка</translation>
    </message>
    <message>
        <source>Department Number</source>
        <translation>Номер отдела</translation>
    </message>
    <message>
        <source>PLU Number</source>
        <translation>Номер PLU</translation>
    </message>
    <message>
        <source>Text/name of the sale</source>
        <translation>Текст/наименование продажи</translation>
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
        <translation>Сумма (количество x цена)</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Налоговая группа</translation>
    </message>
    <message>
        <source>Please, select row before using button</source>
        <translation>Выберите строку для кнопки</translation>
    </message>
    <message>
        <source>There is already field</source>
        <translation>Уже есть поле</translation>
    </message>
    <message>
        <source>in template</source>
        <translation>в шаблоне</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>must be always on top of the template</source>
        <translation>должно всегда быть в начале шаблона</translation>
    </message>
    <message>
        <source>must be always at bottom of the template</source>
        <translation>должно всегда быть в конце шаблона</translation>
    </message>
    <message>
        <source>The device doesn&apos;t support that command.</source>
        <translation>Устройство не поддерживает эту команду.</translation>
    </message>
    <message>
        <source>Please, read first</source>
        <translation>Сначала прочитайте данные</translation>
    </message>
    <message>
        <source>button</source>
        <translation>кнопка</translation>
    </message>
    <message>
        <source>%1: the value is too long for one command (at most %2 bytes)</source>
        <translation>%1: значение слишком длинное для одной команды (не более %2 байт)</translation>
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
        <translation>НАЛИЧНЫЕ</translation>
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
        <translation>внешние купоны</translation>
    </message>
    <message>
        <source>on wrapping</source>
        <translation>упаковка</translation>
    </message>
    <message>
        <source>internal service</source>
        <translation>внутреннее обслуживание</translation>
    </message>
    <message>
        <source>by damage</source>
        <translation>порча</translation>
    </message>
    <message>
        <source>on credit / debit cards</source>
        <translation>кредитными / дебетовыми картами</translation>
    </message>
    <message>
        <source>on bank transfers</source>
        <translation>банковскими переводами</translation>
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
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>фиксированная</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>минимальная</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>максимальная</translation>
    </message>
</context>
<context>
    <name>TaxValueDelegate</name>
    <message>
        <source>Not Used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Free Value</source>
        <translation>Свободное значение</translation>
    </message>
</context>
<context>
    <name>WSerial</name>
    <message>
        <source>Tryout</source>
        <translation>Попытка</translation>
    </message>
    <message>
        <source>Do you want to wait extra time?</source>
        <translation>Подождать ещё?</translation>
    </message>
    <message>
        <source> Operation failed</source>
        <translation> Операция не выполнена</translation>
    </message>
    <message>
        <source> Failed to prog data in fiscal memory</source>
        <translation> Не удалось записать данные в фискальную память</translation>
    </message>
    <message>
        <source> OK</source>
        <translation> OK</translation>
    </message>
    <message>
        <source> Comm. error</source>
        <translation> Ошибка связи</translation>
    </message>
    <message>
        <source> User break</source>
        <translation> Прервано пользователем</translation>
    </message>
    <message>
        <source> Parse error</source>
        <translation> Ошибка разбора</translation>
    </message>
    <message>
        <source> Parse error (CS)</source>
        <translation> Ошибка разбора (CS)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Missing &apos;P&apos; in device answer</source>
        <translation>В ответе устройства отсутствует &apos;P&apos;</translation>
    </message>
    <message>
        <source> Input error</source>
        <translation> Ошибка ввода</translation>
    </message>
    <message>
        <source>Command Not Allowed In Current Mode - Enter Appropriate Mode (Fiscal Printer, Service, PC or other)</source>
        <translation>Команда недопустима в текущем режиме - перейдите в нужный режим (фискальный принтер, сервисный, ПК или другой)</translation>
    </message>
    <message>
        <source> No Department</source>
        <translation> Нет отдела</translation>
    </message>
    <message>
        <source> Error SHA1</source>
        <translation> Ошибка SHA1</translation>
    </message>
    <message>
        <source> Failed to prog logo</source>
        <translation> Не удалось записать логотип</translation>
    </message>
    <message>
        <source> File I/O error</source>
        <translation> Ошибка ввода-вывода файла</translation>
    </message>
    <message>
        <source> Not responding</source>
        <translation> Нет ответа</translation>
    </message>
    <message>
        <source> Max Send Count</source>
        <translation> Превышено максимальное число отправок</translation>
    </message>
    <message>
        <source> The previous operation is still running</source>
        <translation> Предыдущая операция ещё выполняется</translation>
    </message>
    <message>
        <source> Comm port removed</source>
        <translation> COM-порт удалён</translation>
    </message>
    <message>
        <source> The device not accept sent data from PC (NAK)</source>
        <translation> Устройство не принимает данные, отправленные с ПК (NAK)</translation>
    </message>
    <message>
        <source> Parse error (different command in response)</source>
        <translation> Ошибка разбора (другая команда в ответе)</translation>
    </message>
    <message>
        <source> Parse error (different sequence in response)</source>
        <translation> Ошибка разбора (другая последовательность в ответе)</translation>
    </message>
    <message>
        <source> Parse status bytes error</source>
        <translation> Ошибка разбора байтов состояния</translation>
    </message>
    <message>
        <source>. No free records left in FM.</source>
        <translation>. В ФП не осталось свободных записей.</translation>
    </message>
    <message>
        <source> Not possible to start session in the current device state</source>
        <translation> Невозможно начать сеанс в текущем состоянии устройства</translation>
    </message>
    <message>
        <source> Empty response</source>
        <translation> Пустой ответ</translation>
    </message>
    <message>
        <source>Reading PLU name from the server...</source>
        <translation>Чтение наименования товара с сервера...</translation>
    </message>
    <message>
        <source> Parse error - enter Station</source>
        <translation> Ошибка разбора - введите станцию</translation>
    </message>
    <message>
        <source> Parse error - enter PLU&apos;s name</source>
        <translation> Ошибка разбора - введите наименование товара</translation>
    </message>
    <message>
        <source> Parse error - not permitted data found</source>
        <translation> Ошибка разбора - обнаружены недопустимые данные</translation>
    </message>
    <message>
        <source> Skipped - empty field</source>
        <translation> Пропущено - пустое поле</translation>
    </message>
    <message>
        <source> Application error</source>
        <translation> Ошибка приложения</translation>
    </message>
    <message>
        <source> Parse error - enter price in whole numbers</source>
        <translation> Ошибка разбора - введите цену целым числом</translation>
    </message>
    <message>
        <source> To change operator&apos;s data, operator&apos;s current/old password must be entered</source>
        <translation> Для изменения данных оператора необходимо ввести его текущий/старый пароль</translation>
    </message>
    <message>
        <source> Wrong service password</source>
        <translation> Неверный сервисный пароль</translation>
    </message>
    <message>
        <source>other</source>
        <translation>другое</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not open communication device: %1 - Error %2 (%3).</source>
        <translation>Не удалось открыть устройство связи: %1 - ошибка %2 (%3).</translation>
    </message>
    <message>
        <source>Could not configure communication device: %1 - Error %2 (%3).</source>
        <translation>Не удалось настроить устройство связи: %1 - ошибка %2 (%3).</translation>
    </message>
</context>
<context>
    <name>WTableWidget</name>
    <message>
        <source>New Row</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>Program Selected</source>
        <translation>Записать выбранные</translation>
    </message>
    <message>
        <source>Read Selected</source>
        <translation>Прочитать выбранные</translation>
    </message>
    <message>
        <source>Program Table</source>
        <translation>Записать таблицу</translation>
    </message>
    <message>
        <source>Read Table</source>
        <translation>Прочитать таблицу</translation>
    </message>
    <message>
        <source>Parse Status</source>
        <translation>Разбор статуса</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
