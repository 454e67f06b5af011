<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>MainWindow</name>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Two
lines</source>
        <translation>Два
реда</translation>
    </message>
    <message>
        <source>Tax Group</source>
        <translation>Данъчна група</translation>
    </message>
    <message>
        <source>Tax Group1</source>
        <translation>Данъчна група 1</translation>
    </message>
    <message>
        <source>Line Count</source>
        <translation>Брой редове</translation>
    </message>
    <message>
        <source>Line Count2</source>
        <translation>Брой редове</translation>
    </message>
    <message>
        <source>Sum Payment</source>
        <translation>Сума плащане</translation>
    </message>
    <message>
        <source>Sum Payment 1</source>
        <translation>Сума плащане 1</translation>
    </message>
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>fixed</source>
        <translation>фиксирана</translation>
    </message>
</context>
</TS>
