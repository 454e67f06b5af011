<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows whose read failed</source>
        <translation>
            <numerusform>%n row whose read failed</numerusform>
            <numerusform>%n rows whose read failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows of a read that stopped before the table&apos;s end</source>
        <translation>
            <numerusform>%n row of a read that stopped before the table&apos;s end</numerusform>
            <numerusform>%n rows of a read that stopped before the table&apos;s end</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows never read from the device</source>
        <translation>
            <numerusform>%n row never read from the device</numerusform>
            <numerusform>%n rows never read from the device</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows without the operator&apos;s password</source>
        <translation>
            <numerusform>%n row without the operator&apos;s password</numerusform>
            <numerusform>%n rows without the operator&apos;s password</numerusform>
        </translation>
    </message>
</context>
</TS>
