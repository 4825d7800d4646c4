<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation>
            <numerusform>%n service matched the reference</numerusform>
            <numerusform>%n services matched the reference</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation>
            <numerusform>%n service it does not have removed.</numerusform>
            <numerusform>%n services it does not have removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation>
            <numerusform>%n service it does not have kept after the matched ones.</numerusform>
            <numerusform>%n services it does not have kept after the matched ones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation>
            <numerusform>%n service of the reference not in this list.</numerusform>
            <numerusform>%n services of the reference not in this list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation>
            <numerusform>%n channel number taken from the reference.</numerusform>
            <numerusform>%n channel numbers taken from the reference.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation>
            <numerusform>Favourites: %n entry carried over, %1 left out (their service did not match).</numerusform>
            <numerusform>Favourites: %n entries carried over, %1 left out (their service did not match).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::FindingsDock</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation>
            <numerusform>%n service cut: select a row and paste to move them there</numerusform>
            <numerusform>%n services cut: select a row and paste to move them there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>No duplicates; %n name repeats on other transport streams</numerusform>
            <numerusform>No duplicates; %n names repeat on other transport streams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation>
            <numerusform>Selected %n duplicate (the first of each is kept): Delete removes it;</numerusform>
            <numerusform>Selected %n duplicates (the first of each is kept): Delete removes them;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>%n name repeats on other transport streams</numerusform>
            <numerusform>%n names repeat on other transport streams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation>
            <numerusform>The list holds %n warning:

%1</numerusform>
            <numerusform>The list holds %n warnings:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>&quot;%1&quot; is the only one, and %n service refers to it: nothing could take it over.</numerusform>
            <numerusform>&quot;%1&quot; is the only one, and %n services refer to it: nothing could take them over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>&quot;%1&quot; is the only one, and %n transport stream refers to it: nothing could take it over.</numerusform>
            <numerusform>&quot;%1&quot; is the only one, and %n transport streams refer to it: nothing could take them over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider &quot;%1&quot;? %n service(s) name it; which provider takes them over?</source>
        <translation>
            <numerusform>Delete the provider &quot;%1&quot;? %n service names it; which provider takes it over?</numerusform>
            <numerusform>Delete the provider &quot;%1&quot;? %n services name it; which provider takes them over?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network &quot;%1&quot;? %n transport stream(s) on it; which network takes them over?</source>
        <translation>
            <numerusform>Delete the network &quot;%1&quot;? %n transport stream on it; which network takes it over?</numerusform>
            <numerusform>Delete the network &quot;%1&quot;? %n transport streams on it; which network takes them over?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation>
            <numerusform>The provider of the %n selected service:</numerusform>
            <numerusform>The provider of the %n selected services:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation>
            <numerusform>The transport stream of the %n selected service:</numerusform>
            <numerusform>The transport stream of the %n selected services:</numerusform>
        </translation>
    </message>
</context>
</TS>
