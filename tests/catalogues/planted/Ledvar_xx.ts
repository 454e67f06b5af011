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
</context>
<context>
    <name>TagPriceTypeDelegate</name>
    <message>
        <source>fixed</source>
        <translation>фиксирана</translation>
    </message>
</context>
</TS>
