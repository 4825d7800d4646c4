<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 %2 is out of range; using %3</source>
        <translation>%1 %2 liegt außerhalb des Bereichs; %3 wird verwendet</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>variant</source>
        <translation>Variante</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation>&amp;Sprache (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>The editor speaks this language from its next start</source>
        <translation>Der Editor verwendet diese Sprache ab dem nächsten Start</translation>
    </message>
    <message>
        <source>The language changes when the editor starts again</source>
        <translation>Die Sprache wechselt beim nächsten Start des Editors</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Wie das System</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>In %1 favourite list %2</source>
        <translation>In %1-Favoritenliste %2</translation>
    </message>
    <message>
        <source>In %1 favourite lists %2 and %3</source>
        <translation>In %1-Favoritenlisten %2 und %3</translation>
    </message>
    <message>
        <source>Com&amp;pare with...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>Si&amp;cherungen...</translation>
    </message>
    <message>
        <source>Show what differs between the open list and another list or a backup</source>
        <translation>Zeigen, was sich zwischen der offenen Liste und einer anderen Liste oder einer Sicherung unterscheidet</translation>
    </message>
    <message>
        <source>The lists received from the receiver, kept automatically</source>
        <translation>Die vom Empfänger empfangenen Listen, automatisch aufbewahrt</translation>
    </message>
    <message>
        <source>The received list is kept in %1</source>
        <translation>Die empfangene Liste wurde in %1 gesichert</translation>
    </message>
    <message>
        <source>The received list could not be kept: %1</source>
        <translation>Die empfangene Liste konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>The receiver already holds this list, as far as %1 tells.</source>
        <translation>Der Empfänger enthält diese Liste bereits, soweit %1 erkennen lässt.</translation>
    </message>
    <message>
        <source>What the send will change on the receiver, against %1: %2.</source>
        <translation>Was das Senden auf dem Empfänger ändert, verglichen mit %1: %2.</translation>
    </message>
    <message>
        <source>What the receiver holds is not known (no list received from a model %1 receiver in this session or a backup): the whole list will replace it.</source>
        <translation>Der Inhalt des Empfängers ist unbekannt (in dieser Sitzung wurde keine Liste von einem Empfänger des Modells %1 empfangen und es gibt keine Sicherung): die gesamte Liste ersetzt ihn.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Temporärer Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The list was sent. To verify it, start the upload on the receiver (STB to PC) now.</source>
        <translation>Die Liste wurde gesendet. Zum Prüfen jetzt die Übertragung am Empfänger starten (STB to PC).</translation>
    </message>
    <message>
        <source>The list was sent but not verified: %1</source>
        <translation>Die Liste wurde gesendet, aber nicht geprüft: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>The receiver holds exactly this list.</source>
        <translation>Der Empfänger enthält genau diese Liste.</translation>
    </message>
    <message>
        <source>The receiver does not hold the list you sent: %1.</source>
        <translation>Der Empfänger enthält nicht die gesendete Liste: %1.</translation>
    </message>
    <message>
        <source>The list received back cannot be read:
%1</source>
        <translation>Die zurückempfangene Liste kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Compare with a backup</source>
        <translation>Mit einer Sicherung vergleichen</translation>
    </message>
    <message>
        <source>The open list is the same as the backup %1.</source>
        <translation>Die offene Liste stimmt mit der Sicherung %1 überein.</translation>
    </message>
    <message>
        <source>From the backup %1 to the open list: %2.</source>
        <translation>Von der Sicherung %1 zur offenen Liste: %2.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Open a list first.</source>
        <translation>Bitte zuerst eine Liste öffnen.</translation>
    </message>
    <message>
        <source>Compare the open list with</source>
        <translation>Offene Liste vergleichen mit</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Senderlisten (*.qnf *.v3q *.fast *.raw);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The open list and %1 are the same.</source>
        <translation>Die offene Liste und %1 stimmen überein.</translation>
    </message>
    <message>
        <source>From the open list to %1: %2.</source>
        <translation>Von der offenen Liste zu %1: %2.</translation>
    </message>
    <message>
        <source>Video services (%1)</source>
        <translation>Video-Sender (%1)</translation>
    </message>
    <message>
        <source>Audio services (%1)</source>
        <translation>Audio-Sender (%1)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>%1: the port %2 could not be opened</source>
        <translation>%1: Der Port %2 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: the port could not be opened.

%2</source>
        <translation>%1: Der Port konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>%1: the transfer failed</source>
        <translation>%1: Die Übertragung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation>
            <numerusform>%n Sender passte zur Referenz</numerusform>
            <numerusform>%n Sender passten zur Referenz</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 renamed, matched by their numbers)</source>
        <translation> (%1 umbenannt, über ihre Nummern zugeordnet)</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation>
            <numerusform>%n Sender, den sie nicht enthält, entfernt.</numerusform>
            <numerusform>%n Sender, die sie nicht enthält, entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation>
            <numerusform>%n Sender, den sie nicht enthält, nach den zugeordneten behalten.</numerusform>
            <numerusform>%n Sender, die sie nicht enthält, nach den zugeordneten behalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation>
            <numerusform>%n Sender der Referenz nicht in dieser Liste.</numerusform>
            <numerusform>%n Sender der Referenz nicht in dieser Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation>
            <numerusform>%n Kanalnummer aus der Referenz übernommen.</numerusform>
            <numerusform>%n Kanalnummern aus der Referenz übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation>
            <numerusform>Favoriten: %n Eintrag übernommen, %1 ausgelassen (ihr Sender passte nicht).</numerusform>
            <numerusform>Favoriten: %n Einträge übernommen, %1 ausgelassen (ihr Sender passte nicht).</numerusform>
        </translation>
    </message>
    <message>
        <source>(row %1: none)</source>
        <translation>(Zeile %1: keiner)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>; click to set or clear</source>
        <translation>; klicken zum Setzen oder Löschen</translation>
    </message>
    <message>
        <source>; F2 or double-click to change</source>
        <translation>; F2 oder Doppelklick zum Ändern</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>The provider's row, as services refer to it</source>
        <translation>Die Zeile des Anbieters, wie Sender auf ihn verweisen</translation>
    </message>
    <message>
        <source>How many services name this provider</source>
        <translation>Wie viele Sender diesen Anbieter nennen</translation>
    </message>
    <message>
        <source>The network's row, as transport streams refer to it</source>
        <translation>Die Zeile des Netzwerks, wie Transportströme auf es verweisen</translation>
    </message>
    <message>
        <source>The transport stream's row, as services refer to it</source>
        <translation>Die Zeile des Transportstroms, wie Sender auf ihn verweisen</translation>
    </message>
    <message>
        <source>How many services are on this transport stream</source>
        <translation>Wie viele Sender auf diesem Transportstrom liegen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>The antenna position 0..15</source>
        <translation>Die Antennenposition 0..15</translation>
    </message>
    <message>
        <source>it is larger than any list</source>
        <translation>größer als jede Liste</translation>
    </message>
    <message>
        <source>the list from the file "%1"</source>
        <translation>die Liste aus der Datei "%1"</translation>
    </message>
    <message>
        <source>the list read from the receiver image "%1"</source>
        <translation>die aus dem Empfängerabbild "%1" gelesene Liste</translation>
    </message>
    <message>
        <source>the list received from the receiver on %1</source>
        <translation>die am %1 vom Empfänger empfangene Liste</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>eine neue Liste</translation>
    </message>
    <message>
        <source>The recovery copy was not written: %1</source>
        <translation>Die Wiederherstellungskopie wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The editor did not end cleanly last time (it crashed or was stopped).</source>
        <translation>Der Editor wurde beim letzten Mal nicht sauber beendet (Absturz oder Abbruch).</translation>
    </message>
    <message>
        <source>

It left a recovery copy that cannot be read:
%1
(%2)</source>
        <translation>

Er hinterließ eine Wiederherstellungskopie, die nicht gelesen werden kann:
%1
(%2)</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>

It left a recovery copy of %1 with unsaved changes (%2), written at %3.

Restore it? The list opens as unsaved; save it to keep it.</source>
        <translation>

Er hinterließ eine Wiederherstellungskopie von %1 mit ungespeicherten Änderungen (%2), geschrieben am %3.

Wiederherstellen? Die Liste wird als ungespeichert geöffnet; zum Behalten speichern.</translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The channel list "%1" has changes that are not saved.
Save them first?</source>
        <translation>Die Senderliste "%1" hat ungespeicherte Änderungen.
Zuerst speichern?</translation>
    </message>
    <message>
        <source>Open receiver image</source>
        <translation>Empfängerabbild öffnen</translation>
    </message>
    <message>
        <source>"%1" is a receiver memory image. It does not say which receiver it comes from: choose the model and the configuration variant.</source>
        <translation>"%1" ist ein Speicherabbild eines Empfängers. Es gibt nicht an, von welchem Empfänger es stammt: Modell und Konfigurationsvariante wählen.</translation>
    </message>
    <message>
        <source>Model and variant of this list</source>
        <translation>Modell und Variante dieser Liste</translation>
    </message>
    <message>
        <source>The receiver model "%1" is checked against and sent to, and the configuration variant of its download image. The settings give only what new lists start with.</source>
        <translation>Das Empfängermodell "%1", gegen das geprüft und an das gesendet wird, und die Konfigurationsvariante seines Download-Abbilds. Die Einstellungen legen nur fest, womit neue Listen beginnen.</translation>
    </message>
    <message>
        <source>The receiver model (0..5)</source>
        <translation>Das Empfängermodell (0..5)</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>Die Konfigurationsvariante des Einstellungsbereichs des Empfängers</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modell:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante:</translation>
    </message>
</context>
<context>
    <name>ReceiverBackups</name>
    <message>
        <source>the list sent at %1</source>
        <translation>die am %1 gesendete Liste</translation>
    </message>
    <message>
        <source>the list received at %1</source>
        <translation>die am %1 empfangene Liste</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>die Sicherung von %1</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Word A</source>
        <translation>Wort A</translation>
    </message>
    <message>
        <source>Service word A: a receiver value, carried through unchanged</source>
        <translation>Senderwort A: ein Empfängerwert, unverändert übernommen</translation>
    </message>
    <message>
        <source>Word B</source>
        <translation>Wort B</translation>
    </message>
    <message>
        <source>Service word B: a receiver value, carried through unchanged</source>
        <translation>Senderwort B: ein Empfängerwert, unverändert übernommen</translation>
    </message>
    <message>
        <source>Word C</source>
        <translation>Wort C</translation>
    </message>
    <message>
        <source>Service word C: a receiver value, carried through unchanged</source>
        <translation>Senderwort C: ein Empfängerwert, unverändert übernommen</translation>
    </message>
    <message>
        <source>Word D</source>
        <translation>Wort D</translation>
    </message>
    <message>
        <source>Service word D: a receiver value, carried through unchanged</source>
        <translation>Senderwort D: ein Empfängerwert, unverändert übernommen</translation>
    </message>
    <message>
        <source>Word G</source>
        <translation>Wort G</translation>
    </message>
    <message>
        <source>Service word G: a receiver value, carried through unchanged</source>
        <translation>Senderwort G: ein Empfängerwert, unverändert übernommen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>The service's 0..15 value: the high four bits of its flag byte</source>
        <translation>Der Wert 0..15 des Senders: die oberen vier Bits seines Flag-Bytes</translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation>Flag 3</translation>
    </message>
    <message>
        <source>Bit 3 of the service's flag byte</source>
        <translation>Bit 3 des Flag-Bytes des Senders</translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation>Flag 1</translation>
    </message>
    <message>
        <source>Bit 1 of the service's flag byte</source>
        <translation>Bit 1 des Flag-Bytes des Senders</translation>
    </message>
    <message>
        <source>Flag 0</source>
        <translation>Flag 0</translation>
    </message>
    <message>
        <source>Bit 0 of the service's flag byte</source>
        <translation>Bit 0 des Flag-Bytes des Senders</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>The transport stream the service belongs to</source>
        <translation>Der Transportstrom, zu dem der Sender gehört</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>The service's provider</source>
        <translation>Der Anbieter des Senders</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The service's name; the receiver keeps 19 characters (29 on model 2)</source>
        <translation>Der Name des Senders; der Empfänger behält 19 Zeichen (29 bei Modell 2)</translation>
    </message>
    <message>
        <source>Ch.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>The service's number in its list (blank: none); models 3, 4 and 5 place the service in its list by it</source>
        <translation>Die Nummer des Senders in seiner Liste (leer: keine); die Modelle 3, 4 und 5 ordnen den Sender danach in seine Liste ein</translation>
    </message>
    <message>
        <source>Word E</source>
        <translation>Wort E</translation>
    </message>
    <message>
        <source>Service word E: read from receiver images only, written as 0x2000</source>
        <translation>Senderwort E: nur aus Empfängerabbildern gelesen, als 0x2000 geschrieben</translation>
    </message>
    <message>
        <source>Word F</source>
        <translation>Wort F</translation>
    </message>
    <message>
        <source>Service word F: read from receiver images only, written as 0x2000</source>
        <translation>Senderwort F: nur aus Empfängerabbildern gelesen, als 0x2000 geschrieben</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Flag 2</translation>
    </message>
    <message>
        <source>Bit 2 of the flag byte: read from receiver images, always set when written</source>
        <translation>Bit 2 des Flag-Bytes: aus Empfängerabbildern gelesen, beim Schreiben immer gesetzt</translation>
    </message>
    <message>
        <source>Byte A</source>
        <translation>Byte A</translation>
    </message>
    <message>
        <source>Service byte A: read from receiver images only, written as 0xFF</source>
        <translation>Senderbyte A: nur aus Empfängerabbildern gelesen, als 0xFF geschrieben</translation>
    </message>
    <message>
        <source>Byte B</source>
        <translation>Byte B</translation>
    </message>
    <message>
        <source>Service byte B: read from receiver images only, written as 0xFF</source>
        <translation>Senderbyte B: nur aus Empfängerabbildern gelesen, als 0xFF geschrieben</translation>
    </message>
    <message>
        <source>TS word C: a receiver value (first column of the TS line)</source>
        <translation>TS-Wort C: ein Empfängerwert (erste Spalte der TS-Zeile)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>The network the transport stream belongs to</source>
        <translation>Das Netzwerk, zu dem der Transportstrom gehört</translation>
    </message>
    <message>
        <source>Long A</source>
        <translation>Long A</translation>
    </message>
    <message>
        <source>TS number A: a receiver value</source>
        <translation>TS-Zahl A: ein Empfängerwert</translation>
    </message>
    <message>
        <source>Long B</source>
        <translation>Long B</translation>
    </message>
    <message>
        <source>TS number B: a receiver value</source>
        <translation>TS-Zahl B: ein Empfängerwert</translation>
    </message>
    <message>
        <source>TS byte A: a receiver value</source>
        <translation>TS-Byte A: ein Empfängerwert</translation>
    </message>
    <message>
        <source>TS byte B: a receiver value</source>
        <translation>TS-Byte B: ein Empfängerwert</translation>
    </message>
    <message>
        <source>TS word A: a receiver value</source>
        <translation>TS-Wort A: ein Empfängerwert</translation>
    </message>
    <message>
        <source>TS word B: a receiver value</source>
        <translation>TS-Wort B: ein Empfängerwert</translation>
    </message>
    <message>
        <source>TS word D: read from and written to receiver images; not in the text</source>
        <translation>TS-Wort D: aus Empfängerabbildern gelesen und in sie geschrieben; nicht im Text</translation>
    </message>
    <message>
        <source>TS word E: read from and written to receiver images; not in the text</source>
        <translation>TS-Wort E: aus Empfängerabbildern gelesen und in sie geschrieben; nicht im Text</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Antenna number: a receiver value (blank: never set, all ones)</source>
        <translation>Antennennummer: ein Empfängerwert (leer: nie gesetzt, alle Bits 1)</translation>
    </message>
    <message>
        <source>Antenna word A: a receiver value</source>
        <translation>Antennenwort A: ein Empfängerwert</translation>
    </message>
    <message>
        <source>Antenna word B: a receiver value</source>
        <translation>Antennenwort B: ein Empfängerwert</translation>
    </message>
    <message>
        <source>Antenna byte A: a receiver value</source>
        <translation>Antennenbyte A: ein Empfängerwert</translation>
    </message>
    <message>
        <source>Antenna byte B: a receiver value</source>
        <translation>Antennenbyte B: ein Empfängerwert</translation>
    </message>
    <message>
        <source>Byte C</source>
        <translation>Byte C</translation>
    </message>
    <message>
        <source>Antenna byte C: a receiver value</source>
        <translation>Antennenbyte C: ein Empfängerwert</translation>
    </message>
    <message>
        <source>Byte D</source>
        <translation>Byte D</translation>
    </message>
    <message>
        <source>Antenna byte D: a receiver value</source>
        <translation>Antennenbyte D: ein Empfängerwert</translation>
    </message>
    <message>
        <source>The antenna's name</source>
        <translation>Der Name der Antenne</translation>
    </message>
    <message>
        <source>The provider's name; the receiver keeps 19 characters</source>
        <translation>Der Name des Anbieters; der Empfänger behält 19 Zeichen</translation>
    </message>
    <message>
        <source>The network's name; the receiver keeps 19 characters</source>
        <translation>Der Name des Netzwerks; der Empfänger behält 19 Zeichen</translation>
    </message>
    <message>
        <source>Network word A: travels between receiver images only</source>
        <translation>Netzwerkwort A: wird nur zwischen Empfängerabbildern übertragen</translation>
    </message>
    <message>
        <source>Network word B: travels between receiver images only</source>
        <translation>Netzwerkwort B: wird nur zwischen Empfängerabbildern übertragen</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Kleiner</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Größer</translation>
    </message>
    <message>
        <source>L&amp;argest</source>
        <translation>Sehr g&amp;roß</translation>
    </message>
</context>
<context>
    <name>bv3::editor::BackupsDialog</name>
    <message>
        <source>Backups of the receiver's lists</source>
        <translation>Sicherungen der Empfängerlisten</translation>
    </message>
    <message>
        <source>No list has been received yet. Every list received from the receiver is kept here, the newest %1.</source>
        <translation>Noch keine Liste empfangen. Jede vom Empfänger empfangene Liste wird hier aufbewahrt, die neuesten %1.</translation>
    </message>
    <message>
        <source>Every list received from the receiver is kept, the newest %1, in %2.</source>
        <translation>Jede vom Empfänger empfangene Liste wird aufbewahrt, die neuesten %1, in %2.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open the backup as the list to edit</source>
        <translation>Die Sicherung als zu bearbeitende Liste öffnen</translation>
    </message>
    <message>
        <source>&amp;Compare with open list</source>
        <translation>Mit offener Liste &amp;vergleichen</translation>
    </message>
    <message>
        <source>Show what differs between the backup and the open list</source>
        <translation>Zeigen, was sich zwischen der Sicherung und der offenen Liste unterscheidet</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiffDialog</name>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiskChangeGuard</name>
    <message>
        <source>File changed on disk</source>
        <translation>Datei auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>"%1" was changed on the disk by another program since this editor opened or saved it.</source>
        <translation>"%1" wurde auf dem Datenträger von einem anderen Programm geändert, seit dieser Editor die Datei geöffnet oder gespeichert hat.</translation>
    </message>
    <message>
        <source>

Reload it (your unsaved changes here are lost), overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Neu laden (die ungespeicherten Änderungen hier gehen verloren), mit der hier gezeigten Liste überschreiben (die anderen Änderungen gehen verloren) oder die hier gezeigte Liste unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>

Reload it, overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Neu laden, mit der hier gezeigten Liste überschreiben (die anderen Änderungen gehen verloren) oder die hier gezeigte Liste unter einem anderen Namen speichern?</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouriteTableModel</name>
    <message>
        <source>The receiver's service number %1 stands for no service of this list</source>
        <translation>Die Sendernummer %1 des Empfängers steht für keinen Sender dieser Liste</translation>
    </message>
    <message>
        <source>(no such service)</source>
        <translation>(kein solcher Sender)</translation>
    </message>
    <message>
        <source>Row %1 of the service list</source>
        <translation>Zeile %1 der Senderliste</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Position in the favourite list</source>
        <translation>Position in der Favoritenliste</translation>
    </message>
    <message>
        <source>The receiver's service number, as stored</source>
        <translation>Die Sendernummer des Empfängers, wie gespeichert</translation>
    </message>
    <message>
        <source>The service the entry stands for</source>
        <translation>Der Sender, für den der Eintrag steht</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouritesView</name>
    <message>
        <source>Add selected servi&amp;ces</source>
        <translation>Ausgewählte &amp;Sender hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>M&amp;ove up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Video-Favoriten</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Audio-Favoriten</translation>
    </message>
    <message>
        <source>Group 0 holds video services, group 1 audio services</source>
        <translation>Gruppe 0 enthält Video-Sender, Gruppe 1 Audio-Sender</translation>
    </message>
    <message>
        <source>List %1</source>
        <translation>Liste %1</translation>
    </message>
    <message>
        <source>The favourite list; lists 1 to 3 exist only on models 1 and 4</source>
        <translation>Die Favoritenliste; Listen 1 bis 3 gibt es nur bei den Modellen 1 und 4</translation>
    </message>
    <message>
        <source>Add the services selected in the video or audio tab after the current entry</source>
        <translation>Die im Video- oder Audio-Reiter ausgewählten Sender nach dem aktuellen Eintrag einfügen</translation>
    </message>
    <message>
        <source>Remove the selected entries from this list</source>
        <translation>Die ausgewählten Einträge aus dieser Liste entfernen</translation>
    </message>
    <message>
        <source>Move the selected entries up by one (Ctrl+Up; Ctrl+Home: to the top)</source>
        <translation>Die ausgewählten Einträge um eins nach oben verschieben (Strg+Auf; Strg+Pos1: ganz nach oben)</translation>
    </message>
    <message>
        <source>Move the selected entries down by one (Ctrl+Down; Ctrl+End: to the bottom)</source>
        <translation>Die ausgewählten Einträge um eins nach unten verschieben (Strg+Ab; Strg+Ende: ganz nach unten)</translation>
    </message>
    <message>
        <source>The entries of the chosen favourite list, in the receiver's order; drag entries to move them</source>
        <translation>Die Einträge der gewählten Favoritenliste in der Reihenfolge des Empfängers; Einträge zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Liste:</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FindingsDock</name>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>What the checks find in the list for the receiver model; double-click to go to the row</source>
        <translation>Was die Prüfungen in der Liste für das Empfängermodell finden; Doppelklick springt zur Zeile</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Findings: none</source>
        <translation>Befunde: keine</translation>
    </message>
    <message>
        <source>Findings: %1, %2</source>
        <translation>Befunde: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message>
        <source>The video services in the receiver's order; drag rows to move them</source>
        <translation>Die Video-Sender in der Reihenfolge des Empfängers; Zeilen zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>The audio services in the receiver's order; drag rows to move them</source>
        <translation>Die Audio-Sender in der Reihenfolge des Empfängers; Zeilen zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>Vi&amp;deo</source>
        <translation>Vi&amp;deo</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>Favo&amp;urites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;Providers</source>
        <translation>An&amp;bieter</translation>
    </message>
    <message>
        <source>&amp;Networks</source>
        <translation>&amp;Netzwerke</translation>
    </message>
    <message>
        <source>&amp;TS</source>
        <translation>&amp;TS</translation>
    </message>
    <message>
        <source>Antenna&amp;s</source>
        <translation>Ant&amp;ennen</translation>
    </message>
    <message>
        <source>Receiver sett&amp;ings</source>
        <translation>Empfängerein&amp;stellungen</translation>
    </message>
    <message>
        <source>Video services</source>
        <translation>Video-Sender</translation>
    </message>
    <message>
        <source>Audio services</source>
        <translation>Audio-Sender</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Favoritenlisten</translation>
    </message>
    <message>
        <source>Providers</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Netzwerke</translation>
    </message>
    <message>
        <source>Transport streams</source>
        <translation>Transportströme</translation>
    </message>
    <message>
        <source>Antenna positions</source>
        <translation>Antennenpositionen</translation>
    </message>
    <message>
        <source>The receiver's 44 menu settings</source>
        <translation>Die 44 Menüeinstellungen des Empfängers</translation>
    </message>
    <message>
        <source>Services against what the receiver model holds, and the check findings</source>
        <translation>Sender im Vergleich zur Kapazität des Empfängermodells und die Prüfbefunde</translation>
    </message>
    <message>
        <source>(received list)</source>
        <translation>(empfangene Liste)</translation>
    </message>
    <message>
        <source>Video #%1</source>
        <translation>Video #%1</translation>
    </message>
    <message>
        <source>Audio #%1</source>
        <translation>Audio #%1</translation>
    </message>
    <message>
        <source>%1, List %2, #%3</source>
        <translation>%1, Liste %2, #%3</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Video-Favoriten</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Audio-Favoriten</translation>
    </message>
    <message>
        <source>Providers, row %1</source>
        <translation>Anbieter, Zeile %1</translation>
    </message>
    <message>
        <source>Networks, row %1</source>
        <translation>Netzwerke, Zeile %1</translation>
    </message>
    <message>
        <source>TS, row %1</source>
        <translation>TS, Zeile %1</translation>
    </message>
    <message>
        <source>Antennas, position %1</source>
        <translation>Antennen, Position %1</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Empfängereinstellungen</translation>
    </message>
    <message>
        <source>No list open</source>
        <translation>Keine Liste geöffnet</translation>
    </message>
    <message>
        <source>model %1: video %2 of %3, audio %4 of %3, %5 of %6 services; %7, %8</source>
        <translation>Modell %1: Video %2 von %3, Audio %4 von %3, %5 von %6 Sendern; %7, %8</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Delete the selected provider (Del)</source>
        <translation>Den ausgewählten Anbieter löschen (Entf)</translation>
    </message>
    <message>
        <source>Delete the selected network (Del)</source>
        <translation>Das ausgewählte Netzwerk löschen (Entf)</translation>
    </message>
    <message>
        <source>Delete the selected services (Del)</source>
        <translation>Die ausgewählten Sender löschen (Entf)</translation>
    </message>
    <message>
        <source>%1[*] - BV3 channel editor</source>
        <translation>%1[*] - BV3-Senderlisteneditor</translation>
    </message>
    <message>
        <source>BV3 channel editor</source>
        <translation>BV3-Senderlisteneditor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation>
            <numerusform>%n Sender ausgeschnitten: eine Zeile wählen und einfügen, um ihn dorthin zu verschieben</numerusform>
            <numerusform>%n Sender ausgeschnitten: eine Zeile wählen und einfügen, um sie dorthin zu verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>This column does not sort the list; name, provider, TS and number do</source>
        <translation>Diese Spalte sortiert die Liste nicht; Name, Anbieter, TS und Nummer schon</translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>Keine Duplikate; %n Name kommt auf anderen Transportströmen erneut vor</numerusform>
            <numerusform>Keine Duplikate; %n Namen kommen auf anderen Transportströmen erneut vor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation>
            <numerusform>%n Duplikat ausgewählt (das erste jeder Gruppe bleibt): Entf entfernt es;</numerusform>
            <numerusform>%n Duplikate ausgewählt (das erste jeder Gruppe bleibt): Entf entfernt sie;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>%n Name kommt auf anderen Transportströmen erneut vor</numerusform>
            <numerusform>%n Namen kommen auf anderen Transportströmen erneut vor</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot open "%1":
%2</source>
        <translation>"%1" kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The stored receiver settings were out of range:
%1</source>
        <translation>Die gespeicherten Empfängereinstellungen lagen außerhalb des Bereichs:
%1</translation>
    </message>
    <message>
        <source>

Open it anyway?</source>
        <translation>

Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Channel list (*.qnf);;Compressed channel list (*.v3q)</source>
        <translation>Senderliste (*.qnf);;Komprimierte Senderliste (*.v3q)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The list was not saved:
%1</source>
        <translation>Die Liste wurde nicht gespeichert:
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Open channel list</source>
        <translation>Senderliste öffnen</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;Channel list text (*.qnf);;Receiver images (*.raw);;All files (*)</source>
        <translation>Senderlisten (*.qnf *.v3q *.fast *.raw);;Senderliste als Text (*.qnf);;Empfängerabbilder (*.raw);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>HTML-Seite (*.html)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>Open a channel list, a compressed list or a receiver image</source>
        <translation>Eine Senderliste, eine komprimierte Liste oder ein Empfängerabbild öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the list (the previous file is kept as .bak)</source>
        <translation>Die Liste speichern (die vorherige Datei bleibt als .bak erhalten)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the list under another name, as text or compressed</source>
        <translation>Die Liste unter einem anderen Namen speichern, als Text oder komprimiert</translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Write the services as a table for a spreadsheet</source>
        <translation>Die Sender als Tabelle für eine Tabellenkalkulation schreiben</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Als &amp;HTML exportieren...</translation>
    </message>
    <message>
        <source>Write a printable list of the services</source>
        <translation>Eine druckbare Liste der Sender schreiben</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the list of services</source>
        <translation>Die Senderliste drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the editor (asks about unsaved changes)</source>
        <translation>Den Editor schließen (fragt nach ungespeicherten Änderungen)</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Empfangen</translation>
    </message>
    <message>
        <source>Read the list from the receiver over the serial line</source>
        <translation>Die Liste über die serielle Leitung vom Empfänger lesen</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Check the list, build the download image and send it to the receiver</source>
        <translation>Die Liste prüfen, das Download-Abbild erstellen und an den Empfänger senden</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>E&amp;instellungen...</translation>
    </message>
    <message>
        <source>Port, rate, header ID, encoder, and the model and variant new lists start with</source>
        <translation>Port, Rate, Header-ID, Encoder sowie Modell und Variante, mit denen neue Listen beginnen</translation>
    </message>
    <message>
        <source>&amp;Model and variant of this list...</source>
        <translation>&amp;Modell und Variante dieser Liste...</translation>
    </message>
    <message>
        <source>The receiver model the open list is checked against and sent to, and its configuration variant</source>
        <translation>Das Empfängermodell, gegen das die offene Liste geprüft und an das sie gesendet wird, und seine Konfigurationsvariante</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Die letzte Änderung zurücknehmen</translation>
    </message>
    <message>
        <source>Do the undone change again</source>
        <translation>Die rückgängig gemachte Änderung erneut ausführen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Mark the selected services to move them (paste puts them at the selected row)</source>
        <translation>Die ausgewählten Sender zum Verschieben markieren (Einfügen setzt sie an die ausgewählte Zeile)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Move the cut services to the selected row</source>
        <translation>Die ausgeschnittenen Sender an die ausgewählte Zeile verschieben</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected services</source>
        <translation>Die ausgewählten Sender löschen</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rename the current service in place</source>
        <translation>Den aktuellen Sender direkt umbenennen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move the selected services up by one</source>
        <translation>Die ausgewählten Sender um eins nach oben verschieben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Move the selected services down by one</source>
        <translation>Die ausgewählten Sender um eins nach unten verschieben</translation>
    </message>
    <message>
        <source>Move to t&amp;op</source>
        <translation>Ganz nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move the selected services to the top of the list</source>
        <translation>Die ausgewählten Sender an den Anfang der Liste verschieben</translation>
    </message>
    <message>
        <source>Move to &amp;bottom</source>
        <translation>Ganz nach un&amp;ten</translation>
    </message>
    <message>
        <source>Move the selected services to the bottom of the list</source>
        <translation>Die ausgewählten Sender an das Ende der Liste verschieben</translation>
    </message>
    <message>
        <source>Renu&amp;mber</source>
        <translation>Neu nu&amp;merieren</translation>
    </message>
    <message>
        <source>Number the services of this tab 1, 2, 3... in their order</source>
        <translation>Die Sender dieses Reiters in ihrer Reihenfolge mit 1, 2, 3... nummerieren</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Show only the services whose name, provider or TS holds a text</source>
        <translation>Nur die Sender zeigen, deren Name, Anbieter oder TS einen Text enthält</translation>
    </message>
    <message>
        <source>Select d&amp;uplicates</source>
        <translation>&amp;Duplikate auswählen</translation>
    </message>
    <message>
        <source>Select every service that repeats an earlier one (same kind, service words and TS)</source>
        <translation>Jeden Sender auswählen, der einen früheren wiederholt (gleiche Art, Senderwörter und TS)</translation>
    </message>
    <message>
        <source>Reorder like a re&amp;ference...</source>
        <translation>Wie eine Re&amp;ferenz ordnen...</translation>
    </message>
    <message>
        <source>Order the services like another list (after a rescan)</source>
        <translation>Die Sender wie eine andere Liste ordnen (nach einem Suchlauf)</translation>
    </message>
    <message>
        <source>Add pro&amp;vider...</source>
        <translation>Anbieter &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add a provider at the end of the provider table</source>
        <translation>Einen Anbieter am Ende der Anbietertabelle hinzufügen</translation>
    </message>
    <message>
        <source>Delete provider...</source>
        <translation>Anbieter löschen...</translation>
    </message>
    <message>
        <source>Delete the selected provider, handing its services to another</source>
        <translation>Den ausgewählten Anbieter löschen und seine Sender einem anderen übergeben</translation>
    </message>
    <message>
        <source>Delete network...</source>
        <translation>Netzwerk löschen...</translation>
    </message>
    <message>
        <source>Delete the selected network, handing its transport streams to another</source>
        <translation>Das ausgewählte Netzwerk löschen und seine Transportströme einem anderen übergeben</translation>
    </message>
    <message>
        <source>Set provider of the se&amp;lection...</source>
        <translation>Anb&amp;ieter der Auswahl festlegen...</translation>
    </message>
    <message>
        <source>Give every selected service one provider, chosen by name</source>
        <translation>Allen ausgewählten Sendern einen Anbieter geben, nach Namen gewählt</translation>
    </message>
    <message>
        <source>Set TS of the select&amp;ion...</source>
        <translation>TS der Auswahl festle&amp;gen...</translation>
    </message>
    <message>
        <source>Put every selected service on one transport stream, chosen by name</source>
        <translation>Alle ausgewählten Sender auf einen Transportstrom legen, nach Namen gewählt</translation>
    </message>
    <message>
        <source>Show ra&amp;w columns</source>
        <translation>&amp;Rohspalten anzeigen</translation>
    </message>
    <message>
        <source>Show the raw service words and bytes</source>
        <translation>Die rohen Senderwörter und -bytes anzeigen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Nächster Reiter</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Vorheriger Reiter</translation>
    </message>
    <message>
        <source>Find: name, provider or TS</source>
        <translation>Suchen: Name, Anbieter oder TS</translation>
    </message>
    <message>
        <source>Shows only the services that hold this text; the order stays the receiver's (Ctrl+F)</source>
        <translation>Zeigt nur die Sender, die diesen Text enthalten; die Reihenfolge bleibt die des Empfängers (Strg+F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Receiver</source>
        <translation>&amp;Empfänger</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>S&amp;ort by</source>
        <translation>Sortieren na&amp;ch</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanalnummer</translation>
    </message>
    <message>
        <source>Sort the selected services (or the whole tab) by %1; equal ones keep their order</source>
        <translation>Die ausgewählten Sender (oder den ganzen Reiter) nach %1 sortieren; gleiche behalten ihre Reihenfolge</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Findings panel</source>
        <translation>&amp;Befundfenster</translation>
    </message>
    <message>
        <source>Show or hide the findings of the checks</source>
        <translation>Die Befunde der Prüfungen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptleiste</translation>
    </message>
    <message>
        <source>The open list stays on model %1; Receiver &gt; Model and variant of this list changes it</source>
        <translation>Die offene Liste bleibt bei Modell %1; Empfänger &gt; Modell und Variante dieser Liste ändert es</translation>
    </message>
    <message>
        <source>Model and variant</source>
        <translation>Modell und Variante</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Temporärer Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Nothing was received</source>
        <translation>Es wurde nichts empfangen</translation>
    </message>
    <message>
        <source>The received image cannot be read:
%1</source>
        <translation>Das empfangene Abbild kann nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Received the list from the receiver</source>
        <translation>Liste vom Empfänger empfangen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>The list cannot be sent while an error stands:
%1</source>
        <translation>Die Liste kann nicht gesendet werden, solange ein Fehler besteht:
%1</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation>
            <numerusform>Die Liste enthält %n Warnung:

%1</numerusform>
            <numerusform>Die Liste enthält %n Warnungen:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more (see the Findings panel)</source>
        <translation>
... und %1 weitere (siehe Befundfenster)</translation>
    </message>
    <message>
        <source>

Send it to the receiver as it is?</source>
        <translation>

So wie sie ist an den Empfänger senden?</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nicht gesendet</translation>
    </message>
    <message>
        <source>The download image was not built:
%1</source>
        <translation>Das Download-Abbild wurde nicht erstellt:
%1</translation>
    </message>
    <message>
        <source>Sent the list to the receiver</source>
        <translation>Liste an den Empfänger gesendet</translation>
    </message>
    <message>
        <source>The list was not sent</source>
        <translation>Die Liste wurde nicht gesendet</translation>
    </message>
    <message>
        <source>Reference list</source>
        <translation>Referenzliste</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Senderlisten (*.qnf *.v3q *.fast *.raw);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Wie eine Referenz ordnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The recovery copy cannot be restored:
%1</source>
        <translation>Die Wiederherstellungskopie kann nicht wiederhergestellt werden:
%1</translation>
    </message>
    <message>
        <source>Restored the unsaved changes; save the list to keep them</source>
        <translation>Ungespeicherte Änderungen wiederhergestellt; die Liste speichern, um sie zu behalten</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>%1 neu geladen</translation>
    </message>
    <message>
        <source>Add provider</source>
        <translation>Anbieter hinzufügen</translation>
    </message>
    <message>
        <source>Name of the new provider:</source>
        <translation>Name des neuen Anbieters:</translation>
    </message>
    <message>
        <source>Delete provider</source>
        <translation>Anbieter löschen</translation>
    </message>
    <message>
        <source>Delete network</source>
        <translation>Netzwerk löschen</translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" ist der einzige, und %n Sender verweist darauf: niemand könnte ihn übernehmen.</numerusform>
            <numerusform>"%1" ist der einzige, und %n Sender verweisen darauf: niemand könnte sie übernehmen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" ist das einzige, und %n Transportstrom verweist darauf: niemand könnte ihn übernehmen.</numerusform>
            <numerusform>"%1" ist das einzige, und %n Transportströme verweisen darauf: niemand könnte sie übernehmen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider "%1"? %n service(s) name it; which provider takes them over?</source>
        <translation>
            <numerusform>Den Anbieter "%1" löschen? %n Sender nennt ihn; welcher Anbieter übernimmt ihn?</numerusform>
            <numerusform>Den Anbieter "%1" löschen? %n Sender nennen ihn; welcher Anbieter übernimmt sie?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network "%1"? %n transport stream(s) on it; which network takes them over?</source>
        <translation>
            <numerusform>Das Netzwerk "%1" löschen? %n Transportstrom liegt darauf; welches Netzwerk übernimmt ihn?</numerusform>
            <numerusform>Das Netzwerk "%1" löschen? %n Transportströme liegen darauf; welches Netzwerk übernimmt sie?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the provider "%1"? No service names it.</source>
        <translation>Den Anbieter "%1" löschen? Kein Sender nennt ihn.</translation>
    </message>
    <message>
        <source>Delete the network "%1"? No transport stream is on it.</source>
        <translation>Das Netzwerk "%1" löschen? Kein Transportstrom liegt darauf.</translation>
    </message>
    <message>
        <source>Set provider</source>
        <translation>Anbieter festlegen</translation>
    </message>
    <message>
        <source>Set TS</source>
        <translation>TS festlegen</translation>
    </message>
    <message>
        <source>The list has no providers.</source>
        <translation>Die Liste hat keine Anbieter.</translation>
    </message>
    <message>
        <source>The list has no transport streams.</source>
        <translation>Die Liste hat keine Transportströme.</translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation>
            <numerusform>Der Anbieter des %n ausgewählten Senders:</numerusform>
            <numerusform>Der Anbieter der %n ausgewählten Sender:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation>
            <numerusform>Der Transportstrom des %n ausgewählten Senders:</numerusform>
            <numerusform>Der Transportstrom der %n ausgewählten Sender:</numerusform>
        </translation>
    </message>
    <message>
        <source>Add favourites</source>
        <translation>Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Select the services to add in the %1 tab first.</source>
        <translation>Zuerst im Reiter %1 die hinzuzufügenden Sender auswählen.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Parts of the list</source>
        <translation>Teile der Liste</translation>
    </message>
    <message>
        <source>Entries of the favourite list</source>
        <translation>Einträge der Favoritenliste</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Counts and findings</source>
        <translation>Anzahlen und Befunde</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Add to &amp;favourites</source>
        <translation>Zu Fa&amp;voriten hinzufügen</translation>
    </message>
    <message>
        <source>Favourite list &amp;%1</source>
        <translation>Favoritenliste &amp;%1</translation>
    </message>
</context>
<context>
    <name>bv3::editor::MenuSettingsForm</name>
    <message>
        <source>Value 5: the receiver's time of day (stored as hours x 100 + minutes)</source>
        <translation>Wert 5: die Uhrzeit des Empfängers (gespeichert als Stunden x 100 + Minuten)</translation>
    </message>
    <message>
        <source>Value &amp;5 (time):</source>
        <translation>Wert &amp;5 (Uhrzeit):</translation>
    </message>
    <message>
        <source>Receiver setting %1 (%2..%3)</source>
        <translation>Empfängereinstellung %1 (%2..%3)</translation>
    </message>
    <message>
        <source>Value %1:</source>
        <translation>Wert %1:</translation>
    </message>
    <message>
        <source>Value 5 holds %1, which is no time of day; setting a time replaces it</source>
        <translation>Wert 5 enthält %1, das ist keine Uhrzeit; das Setzen einer Uhrzeit ersetzt den Wert</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ReorderDialog</name>
    <message>
        <source>&amp;Remove the services the reference does not have</source>
        <translation>Sender, die die Referenz nicht hat, &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Carry the reference's favourites over</source>
        <translation>&amp;Favoriten der Referenz übernehmen</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Wie eine Referenz ordnen</translation>
    </message>
    <message>
        <source>The services are put into the order of "%1". They are matched by kind, name and transport stream; a renamed service by its service numbers and transport stream.</source>
        <translation>Die Sender werden in die Reihenfolge von "%1" gebracht. Zugeordnet wird nach Art, Name und Transportstrom; ein umbenannter Sender nach seinen Sendernummern und seinem Transportstrom.</translation>
    </message>
    <message>
        <source>Unticked, they are kept after the matched ones</source>
        <translation>Wenn nicht angehakt, bleiben sie hinter den zugeordneten</translation>
    </message>
    <message>
        <source>This list's favourite lists become the reference's, entry by entry where the entry's service matched; the others are left out</source>
        <translation>Die Favoritenlisten dieser Liste werden die der Referenz, Eintrag für Eintrag, wo der Sender des Eintrags zugeordnet wurde; die anderen entfallen</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Neu ordnen</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SendPreviewDialog</name>
    <message>
        <source>&amp;Verify after sending (receive the list again and compare)</source>
        <translation>Nach dem Senden &amp;prüfen (die Liste erneut empfangen und vergleichen)</translation>
    </message>
    <message>
        <source>Send to the receiver</source>
        <translation>An den Empfänger senden</translation>
    </message>
    <message>
        <source>After the download, receive the list from the receiver again and show whether it holds exactly this list</source>
        <translation>Nach dem Download die Liste erneut vom Empfänger empfangen und zeigen, ob er genau diese Liste enthält</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>What the send changes</source>
        <translation>Was das Senden ändert</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ServiceTableModel</name>
    <message>
        <source>Fav</source>
        <translation>Fav</translation>
    </message>
    <message>
        <source>The favourite lists of this group that hold the service (the lists of the Favourites tab)</source>
        <translation>Die Favoritenlisten dieser Gruppe, die den Sender enthalten (die Listen des Favoriten-Reiters)</translation>
    </message>
    <message>
        <source>Position in the receiver's list</source>
        <translation>Position in der Liste des Empfängers</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SettingsDialog</name>
    <message>
        <source>&amp;Keep favourite entries as they are</source>
        <translation>Favoriteneinträge &amp;unverändert lassen</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Empfängereinstellungen</translation>
    </message>
    <message>
        <source>The serial port the receiver is connected to: Com1..Com4 or a device</source>
        <translation>Die serielle Schnittstelle, an der der Empfänger angeschlossen ist: Com1..Com4 oder ein Gerät</translation>
    </message>
    <message>
        <source>The line rate the receiver is set to</source>
        <translation>Die Übertragungsrate, auf die der Empfänger eingestellt ist</translation>
    </message>
    <message>
        <source>The receiver model (0..5): decides capacities and how channel numbers are kept</source>
        <translation>Das Empfängermodell (0..5): bestimmt die Kapazitäten und wie Kanalnummern gespeichert werden</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>Die Konfigurationsvariante des Einstellungsbereichs des Empfängers</translation>
    </message>
    <message>
        <source>The header ID written into the download image (decimal or 0x-hex)</source>
        <translation>Die Header-ID, die in das Download-Abbild geschrieben wird (dezimal oder 0x-hex)</translation>
    </message>
    <message>
        <source>The encoder library that builds the download image</source>
        <translation>Die Encoder-Bibliothek, die das Download-Abbild erstellt</translation>
    </message>
    <message>
        <source>Off (the default): a renumbering, sort, move or delete rewrites the favourite entries so that each keeps naming its service.
On: the entries stay as they are, and the findings show each one that now names another service.</source>
        <translation>Aus (Standard): Umnummerieren, Sortieren, Verschieben oder Löschen schreibt die Favoriteneinträge so um, dass jeder weiter seinen Sender nennt.
Ein: Die Einträge bleiben, wie sie sind, und die Befunde zeigen jeden, der jetzt einen anderen Sender nennt.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose the encoder library</source>
        <translation>Encoder-Bibliothek wählen</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Baud:</source>
        <translation>&amp;Baud:</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modell:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante:</translation>
    </message>
    <message>
        <source>&amp;Header ID:</source>
        <translation>&amp;Header-ID:</translation>
    </message>
    <message>
        <source>&amp;Encoder:</source>
        <translation>&amp;Encoder:</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoriten:</translation>
    </message>
    <message>
        <source>The header ID "%1" is not a 32-bit number (decimal or 0x-hex).</source>
        <translation>Die Header-ID "%1" ist keine 32-Bit-Zahl (dezimal oder 0x-hex).</translation>
    </message>
    <message>
        <source>Choose the serial port the receiver is connected to.</source>
        <translation>Die serielle Schnittstelle wählen, an der der Empfänger angeschlossen ist.</translation>
    </message>
    <message>
        <source>Encoder library</source>
        <translation>Encoder-Bibliothek</translation>
    </message>
    <message>
        <source>Libraries (*.so *.dll);;All files (*)</source>
        <translation>Bibliotheken (*.so *.dll);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>bv3::editor::TextSizeControl</name>
    <message>
        <source>&amp;Text size</source>
        <translation>&amp;Textgröße</translation>
    </message>
    <message>
        <source>&amp;Bigger text</source>
        <translation>Text &amp;größer</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Text &amp;kleiner</translation>
    </message>
    <message>
        <source>N&amp;ormal text</source>
        <translation>&amp;Normale Textgröße</translation>
    </message>
</context>
</TS>
