<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 %2 is out of range; using %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation>&amp;Język (od następnego uruchomienia)</translation>
    </message>
    <message>
        <source>The editor speaks this language from its next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes when the editor starts again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 favourite list %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1 favourite lists %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com&amp;pare with...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what differs between the open list and another list or a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lists received from the receiver, kept automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received list is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received list could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver already holds this list, as far as %1 tells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the send will change on the receiver, against %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the receiver holds is not known (no list received from a model %1 receiver in this session or a backup): the whole list will replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was sent. To verify it, start the upload on the receiver (STB to PC) now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was sent but not verified: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver holds exactly this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver does not hold the list you sent: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list received back cannot be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open list is the same as the backup %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the backup %1 to the open list: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the open list with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open list and %1 are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the open list to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video services (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio services (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the port %2 could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the port could not be opened.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the transfer failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 renamed, matched by their numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>(row %1: none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; click to set or clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; F2 or double-click to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider&apos;s row, as services refer to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many services name this provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network&apos;s row, as transport streams refer to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transport stream&apos;s row, as services refer to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many services are on this transport stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The antenna position 0..15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than any list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list from the file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list read from the receiver image &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list received from the receiver on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy was not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor did not end cleanly last time (it crashed or was stopped).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

It left a recovery copy that cannot be read:
%1
(%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

It left a recovery copy of %1 with unsaved changes (%2), written at %3.

Restore it? The list opens as unsaved; save it to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list &quot;%1&quot; has changes that are not saved.
Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open receiver image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a receiver memory image. It does not say which receiver it comes from: choose the model and the configuration variant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model and variant of this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver model &quot;%1&quot; is checked against and sent to, and the configuration variant of its download image. The settings give only what new lists start with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver model (0..5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration variant of the receiver&apos;s settings area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiverBackups</name>
    <message>
        <source>the list sent at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list received at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Word A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service word A: a receiver value, carried through unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service word B: a receiver value, carried through unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service word C: a receiver value, carried through unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service word D: a receiver value, carried through unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service word G: a receiver value, carried through unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s 0..15 value: the high four bits of its flag byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit 3 of the service&apos;s flag byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit 1 of the service&apos;s flag byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit 0 of the service&apos;s flag byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transport stream the service belongs to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s name; the receiver keeps 19 characters (29 on model 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service&apos;s number in its list (blank: none); models 3, 4 and 5 place the service in its list by it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service word E: read from receiver images only, written as 0x2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service word F: read from receiver images only, written as 0x2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit 2 of the flag byte: read from receiver images, always set when written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service byte A: read from receiver images only, written as 0xFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service byte B: read from receiver images only, written as 0xFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS word C: a receiver value (first column of the TS line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network the transport stream belongs to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS number A: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS number B: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS byte A: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS byte B: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS word A: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS word B: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS word D: read from and written to receiver images; not in the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS word E: read from and written to receiver images; not in the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna number: a receiver value (blank: never set, all ones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna word A: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna word B: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna byte A: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna byte B: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna byte C: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byte D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna byte D: a receiver value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The antenna&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider&apos;s name; the receiver keeps 19 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network&apos;s name; the receiver keeps 19 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network word A: travels between receiver images only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network word B: travels between receiver images only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>&amp;Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;argest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::BackupsDialog</name>
    <message>
        <source>Backups of the receiver&apos;s lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list has been received yet. Every list received from the receiver is kept here, the newest %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every list received from the receiver is kept, the newest %1, in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the backup as the list to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare with open list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what differs between the backup and the open list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiffDialog</name>
    <message>
        <source>Differences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiskChangeGuard</name>
    <message>
        <source>File changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed on the disk by another program since this editor opened or saved it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Reload it (your unsaved changes here are lost), overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Reload it, overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouriteTableModel</name>
    <message>
        <source>The receiver&apos;s service number %1 stands for no service of this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no such service)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 of the service list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in the favourite list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver&apos;s service number, as stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service the entry stands for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouritesView</name>
    <message>
        <source>Add selected servi&amp;ces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;ove up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group 0 holds video services, group 1 audio services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The favourite list; lists 1 to 3 exist only on models 1 and 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the services selected in the video or audio tab after the current entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected entries from this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected entries up by one (Ctrl+Up; Ctrl+Home: to the top)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected entries down by one (Ctrl+Down; Ctrl+End: to the bottom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries of the chosen favourite list, in the receiver&apos;s order; drag entries to move them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::FindingsDock</name>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the checks find in the list for the receiver model; double-click to go to the row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message>
        <source>The video services in the receiver&apos;s order; drag rows to move them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio services in the receiver&apos;s order; drag rows to move them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vi&amp;deo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favo&amp;urites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Providers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver sett&amp;ings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Providers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver&apos;s 44 menu settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Services against what the receiver model holds, and the check findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(received list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, List %2, #%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Providers, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networks, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS, row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antennas, position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model %1: video %2 of %3, audio %4 of %3, %5 of %6 services; %7, %8</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected provider (Del)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected network (Del)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected services (Del)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - BV3 channel editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BV3 channel editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This column does not sort the list; name, provider, TS and number do</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored receiver settings were out of range:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel list (*.qnf);;Compressed channel list (*.v3q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was not saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;Channel list text (*.qnf);;Receiver images (*.raw);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a channel list, a compressed list or a receiver image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the list (the previous file is kept as .bak)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the list under another name, as text or compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the services as a table for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a printable list of the services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the list of services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the editor (asks about unsaved changes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the list from the receiver over the serial line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the list, build the download image and send it to the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port, rate, header ID, encoder, and the model and variant new lists start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model and variant of this list...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver model the open list is checked against and sent to, and its configuration variant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do the undone change again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark the selected services to move them (paste puts them at the selected row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the cut services to the selected row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename the current service in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected services up by one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected services down by one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to t&amp;op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected services to the top of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to &amp;bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected services to the bottom of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renu&amp;mber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number the services of this tab 1, 2, 3... in their order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the services whose name, provider or TS holds a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select d&amp;uplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every service that repeats an earlier one (same kind, service words and TS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder like a re&amp;ference...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order the services like another list (after a rescan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add pro&amp;vider...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a provider at the end of the provider table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete provider...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected provider, handing its services to another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete network...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected network, handing its transport streams to another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set provider of the se&amp;lection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give every selected service one provider, chosen by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set TS of the select&amp;ion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put every selected service on one transport stream, chosen by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ra&amp;w columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the raw service words and bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: name, provider or TS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows only the services that hold this text; the order stays the receiver&apos;s (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ostatnio &amp;otwierane</translation>
    </message>
    <message>
        <source>&amp;Receiver</source>
        <translation>&amp;Odbiornik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>S&amp;ort by</source>
        <translation>&amp;Sortuj według</translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort the selected services (or the whole tab) by %1; equal ones keep their order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Findings panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the findings of the checks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The open list stays on model %1; Receiver &gt; Model and variant of this list changes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model and variant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The received image cannot be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received the list from the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list cannot be sent while an error stands:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more (see the Findings panel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Send it to the receiver as it is?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download image was not built:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent the list to the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list was not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy cannot be restored:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored the unsaved changes; save the list to keep them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new provider:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete network</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider &quot;%1&quot;? %n service(s) name it; which provider takes them over?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network &quot;%1&quot;? %n transport stream(s) on it; which network takes them over?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the provider &quot;%1&quot;? No service names it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the network &quot;%1&quot;? No transport stream is on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set TS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no providers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no transport streams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the services to add in the %1 tab first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries of the favourite list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts and findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite list &amp;%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::MenuSettingsForm</name>
    <message>
        <source>Value 5: the receiver&apos;s time of day (stored as hours x 100 + minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value &amp;5 (time):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver setting %1 (%2..%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value 5 holds %1, which is no time of day; setting a time replaces it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::ReorderDialog</name>
    <message>
        <source>&amp;Remove the services the reference does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Carry the reference&apos;s favourites over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The services are put into the order of &quot;%1&quot;. They are matched by kind, name and transport stream; a renamed service by its service numbers and transport stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unticked, they are kept after the matched ones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list&apos;s favourite lists become the reference&apos;s, entry by entry where the entry&apos;s service matched; the others are left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::SendPreviewDialog</name>
    <message>
        <source>&amp;Verify after sending (receive the list again and compare)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to the receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the download, receive the list from the receiver again and show whether it holds exactly this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the send changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::ServiceTableModel</name>
    <message>
        <source>Fav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The favourite lists of this group that hold the service (the lists of the Favourites tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in the receiver&apos;s list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::SettingsDialog</name>
    <message>
        <source>&amp;Keep favourite entries as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port the receiver is connected to: Com1..Com4 or a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line rate the receiver is set to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiver model (0..5): decides capacities and how channel numbers are kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration variant of the receiver&apos;s settings area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header ID written into the download image (decimal or 0x-hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encoder library that builds the download image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off (the default): a renumbering, sort, move or delete rewrites the favourite entries so that each keeps naming its service.
On: the entries stay as they are, and the findings show each one that now names another service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the encoder library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Baud:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Header ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Encoder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header ID &quot;%1&quot; is not a 32-bit number (decimal or 0x-hex).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the serial port the receiver is connected to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries (*.so *.dll);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>bv3::editor::TextSizeControl</name>
    <message>
        <source>&amp;Text size</source>
        <translation>&amp;Rozmiar tekstu</translation>
    </message>
    <message>
        <source>&amp;Bigger text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ormal text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
