<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 %2 is out of range; using %3</source>
        <translation>%1 %2 fuori dall'intervallo consentito; si usa %3</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>velocità in baud</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modello</translation>
    </message>
    <message>
        <source>variant</source>
        <translation>variante</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation>&amp;Lingua (al prossimo avvio)</translation>
    </message>
    <message>
        <source>The editor speaks this language from its next start</source>
        <translation>L'editor usa questa lingua dal prossimo avvio</translation>
    </message>
    <message>
        <source>The language changes when the editor starts again</source>
        <translation>La lingua cambia al prossimo avvio dell'editor</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Come il sistema</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>In %1 favourite list %2</source>
        <translation>Nella lista preferiti %1 %2</translation>
    </message>
    <message>
        <source>In %1 favourite lists %2 and %3</source>
        <translation>Nelle liste preferiti %1 %2 e %3</translation>
    </message>
    <message>
        <source>Com&amp;pare with...</source>
        <translation>Con&amp;fronta con...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Backup...</translation>
    </message>
    <message>
        <source>Show what differs between the open list and another list or a backup</source>
        <translation>Mostra le differenze tra la lista aperta e un'altra lista o un backup</translation>
    </message>
    <message>
        <source>The lists received from the receiver, kept automatically</source>
        <translation>Le liste ricevute dal ricevitore, conservate automaticamente</translation>
    </message>
    <message>
        <source>The received list is kept in %1</source>
        <translation>La lista ricevuta è conservata in %1</translation>
    </message>
    <message>
        <source>The received list could not be kept: %1</source>
        <translation>Impossibile conservare la lista ricevuta: %1</translation>
    </message>
    <message>
        <source>The receiver already holds this list, as far as %1 tells.</source>
        <translation>Il ricevitore contiene già questa lista, secondo %1.</translation>
    </message>
    <message>
        <source>What the send will change on the receiver, against %1: %2.</source>
        <translation>Cosa cambierà l'invio sul ricevitore rispetto a %1: %2.</translation>
    </message>
    <message>
        <source>What the receiver holds is not known (no list received from a model %1 receiver in this session or a backup): the whole list will replace it.</source>
        <translation>Il contenuto del ricevitore non è noto (nessuna lista ricevuta da un ricevitore modello %1 in questa sessione né un backup): l'intera lista lo sostituirà.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Impossibile creare una cartella temporanea: %1</translation>
    </message>
    <message>
        <source>The list was sent. To verify it, start the upload on the receiver (STB to PC) now.</source>
        <translation>La lista è stata inviata. Per verificarla, avvia ora l'upload sul ricevitore (STB to PC).</translation>
    </message>
    <message>
        <source>The list was sent but not verified: %1</source>
        <translation>La lista è stata inviata ma non verificata: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>The receiver holds exactly this list.</source>
        <translation>Il ricevitore contiene esattamente questa lista.</translation>
    </message>
    <message>
        <source>The receiver does not hold the list you sent: %1.</source>
        <translation>Il ricevitore non contiene la lista inviata: %1.</translation>
    </message>
    <message>
        <source>The list received back cannot be read:
%1</source>
        <translation>La lista ricevuta di ritorno non può essere letta:
%1</translation>
    </message>
    <message>
        <source>Compare with a backup</source>
        <translation>Confronta con un backup</translation>
    </message>
    <message>
        <source>The open list is the same as the backup %1.</source>
        <translation>La lista aperta è uguale al backup %1.</translation>
    </message>
    <message>
        <source>From the backup %1 to the open list: %2.</source>
        <translation>Dal backup %1 alla lista aperta: %2.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Open a list first.</source>
        <translation>Apri prima una lista.</translation>
    </message>
    <message>
        <source>Compare the open list with</source>
        <translation>Confronta la lista aperta con</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Liste canali (*.qnf *.v3q *.fast *.raw);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The open list and %1 are the same.</source>
        <translation>La lista aperta e %1 sono uguali.</translation>
    </message>
    <message>
        <source>From the open list to %1: %2.</source>
        <translation>Dalla lista aperta a %1: %2.</translation>
    </message>
    <message>
        <source>Video services (%1)</source>
        <translation>Canali video (%1)</translation>
    </message>
    <message>
        <source>Audio services (%1)</source>
        <translation>Canali audio (%1)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>%1: the port %2 could not be opened</source>
        <translation>%1: impossibile aprire la porta %2</translation>
    </message>
    <message>
        <source>%1: the port could not be opened.

%2</source>
        <translation>%1: impossibile aprire la porta.

%2</translation>
    </message>
    <message>
        <source>%1: the transfer failed</source>
        <translation>%1: trasferimento non riuscito</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: annullato</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation>
            <numerusform>%n canale corrisponde al riferimento</numerusform>
            <numerusform>%n canali corrispondono al riferimento</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 renamed, matched by their numbers)</source>
        <translation> (%1 rinominati, abbinati tramite i numeri)</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation>
            <numerusform>%n canale assente nel riferimento rimosso.</numerusform>
            <numerusform>%n canali assenti nel riferimento rimossi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation>
            <numerusform>%n canale assente nel riferimento mantenuto dopo quelli abbinati.</numerusform>
            <numerusform>%n canali assenti nel riferimento mantenuti dopo quelli abbinati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation>
            <numerusform>%n canale del riferimento non presente in questa lista.</numerusform>
            <numerusform>%n canali del riferimento non presenti in questa lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation>
            <numerusform>%n numero di canale preso dal riferimento.</numerusform>
            <numerusform>%n numeri di canale presi dal riferimento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation>
            <numerusform>Preferiti: %n voce riportata, %1 escluse (il loro canale non corrispondeva).</numerusform>
            <numerusform>Preferiti: %n voci riportate, %1 escluse (il loro canale non corrispondeva).</numerusform>
        </translation>
    </message>
    <message>
        <source>(row %1: none)</source>
        <translation>(riga %1: nessuno)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>; click to set or clear</source>
        <translation>; fai clic per impostare o togliere</translation>
    </message>
    <message>
        <source>; F2 or double-click to change</source>
        <translation>; F2 o doppio clic per modificare</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>The provider's row, as services refer to it</source>
        <translation>La riga del provider, a cui fanno riferimento i canali</translation>
    </message>
    <message>
        <source>How many services name this provider</source>
        <translation>Quanti canali indicano questo provider</translation>
    </message>
    <message>
        <source>The network's row, as transport streams refer to it</source>
        <translation>La riga della rete, a cui fanno riferimento i transponder</translation>
    </message>
    <message>
        <source>The transport stream's row, as services refer to it</source>
        <translation>La riga del transponder, a cui fanno riferimento i canali</translation>
    </message>
    <message>
        <source>How many services are on this transport stream</source>
        <translation>Quanti canali si trovano su questo transponder</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>The antenna position 0..15</source>
        <translation>La posizione dell'antenna 0..15</translation>
    </message>
    <message>
        <source>it is larger than any list</source>
        <translation>è più grande di qualsiasi lista</translation>
    </message>
    <message>
        <source>the list from the file "%1"</source>
        <translation>la lista dal file "%1"</translation>
    </message>
    <message>
        <source>the list read from the receiver image "%1"</source>
        <translation>la lista letta dall'immagine del ricevitore "%1"</translation>
    </message>
    <message>
        <source>the list received from the receiver on %1</source>
        <translation>la lista ricevuta dal ricevitore il %1</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>una nuova lista</translation>
    </message>
    <message>
        <source>The recovery copy was not written: %1</source>
        <translation>La copia di ripristino non è stata scritta: %1</translation>
    </message>
    <message>
        <source>The editor did not end cleanly last time (it crashed or was stopped).</source>
        <translation>L'ultima volta l'editor non si è chiuso correttamente (si è bloccato o è stato interrotto).</translation>
    </message>
    <message>
        <source>

It left a recovery copy that cannot be read:
%1
(%2)</source>
        <translation>

Ha lasciato una copia di ripristino che non può essere letta:
%1
(%2)</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modifica</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 modifiche</translation>
    </message>
    <message>
        <source>

It left a recovery copy of %1 with unsaved changes (%2), written at %3.

Restore it? The list opens as unsaved; save it to keep it.</source>
        <translation>

Ha lasciato una copia di ripristino di %1 con modifiche non salvate (%2), scritta il %3.

Ripristinarla? La lista si apre come non salvata; salvala per conservarla.</translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Ripristina le modifiche non salvate</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Più tardi</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>The channel list "%1" has changes that are not saved.
Save them first?</source>
        <translation>La lista canali "%1" contiene modifiche non salvate.
Salvarle prima?</translation>
    </message>
    <message>
        <source>Open receiver image</source>
        <translation>Apri immagine del ricevitore</translation>
    </message>
    <message>
        <source>"%1" is a receiver memory image. It does not say which receiver it comes from: choose the model and the configuration variant.</source>
        <translation>"%1" è un'immagine della memoria del ricevitore. Non indica da quale ricevitore proviene: scegli il modello e la variante di configurazione.</translation>
    </message>
    <message>
        <source>Model and variant of this list</source>
        <translation>Modello e variante di questa lista</translation>
    </message>
    <message>
        <source>The receiver model "%1" is checked against and sent to, and the configuration variant of its download image. The settings give only what new lists start with.</source>
        <translation>Il modello di ricevitore usato per controllare e inviare "%1", e la variante di configurazione della sua immagine di download. Le impostazioni indicano solo i valori iniziali delle nuove liste.</translation>
    </message>
    <message>
        <source>The receiver model (0..5)</source>
        <translation>Il modello di ricevitore (0..5)</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>La variante di configurazione dell'area impostazioni del ricevitore</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modello:</translation>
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
        <translation>la lista inviata il %1</translation>
    </message>
    <message>
        <source>the list received at %1</source>
        <translation>la lista ricevuta il %1</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>il backup del %1</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Word A</source>
        <translation>Word A</translation>
    </message>
    <message>
        <source>Service word A: a receiver value, carried through unchanged</source>
        <translation>Word A del canale: un valore del ricevitore, riportato invariato</translation>
    </message>
    <message>
        <source>Word B</source>
        <translation>Word B</translation>
    </message>
    <message>
        <source>Service word B: a receiver value, carried through unchanged</source>
        <translation>Word B del canale: un valore del ricevitore, riportato invariato</translation>
    </message>
    <message>
        <source>Word C</source>
        <translation>Word C</translation>
    </message>
    <message>
        <source>Service word C: a receiver value, carried through unchanged</source>
        <translation>Word C del canale: un valore del ricevitore, riportato invariato</translation>
    </message>
    <message>
        <source>Word D</source>
        <translation>Word D</translation>
    </message>
    <message>
        <source>Service word D: a receiver value, carried through unchanged</source>
        <translation>Word D del canale: un valore del ricevitore, riportato invariato</translation>
    </message>
    <message>
        <source>Word G</source>
        <translation>Word G</translation>
    </message>
    <message>
        <source>Service word G: a receiver value, carried through unchanged</source>
        <translation>Word G del canale: un valore del ricevitore, riportato invariato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>The service's 0..15 value: the high four bits of its flag byte</source>
        <translation>Il valore 0..15 del canale: i quattro bit alti del suo byte di flag</translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation>Flag 3</translation>
    </message>
    <message>
        <source>Bit 3 of the service's flag byte</source>
        <translation>Bit 3 del byte di flag del canale</translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation>Flag 1</translation>
    </message>
    <message>
        <source>Bit 1 of the service's flag byte</source>
        <translation>Bit 1 del byte di flag del canale</translation>
    </message>
    <message>
        <source>Flag 0</source>
        <translation>Flag 0</translation>
    </message>
    <message>
        <source>Bit 0 of the service's flag byte</source>
        <translation>Bit 0 del byte di flag del canale</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>The transport stream the service belongs to</source>
        <translation>Il transponder a cui appartiene il canale</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>The service's provider</source>
        <translation>Il provider del canale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The service's name; the receiver keeps 19 characters (29 on model 2)</source>
        <translation>Il nome del canale; il ricevitore conserva 19 caratteri (29 sul modello 2)</translation>
    </message>
    <message>
        <source>Ch.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>The service's number in its list (blank: none); models 3, 4 and 5 place the service in its list by it</source>
        <translation>Il numero del canale nella sua lista (vuoto: nessuno); i modelli 3, 4 e 5 posizionano il canale nella lista in base a esso</translation>
    </message>
    <message>
        <source>Word E</source>
        <translation>Word E</translation>
    </message>
    <message>
        <source>Service word E: read from receiver images only, written as 0x2000</source>
        <translation>Word E del canale: letta solo dalle immagini del ricevitore, scritta come 0x2000</translation>
    </message>
    <message>
        <source>Word F</source>
        <translation>Word F</translation>
    </message>
    <message>
        <source>Service word F: read from receiver images only, written as 0x2000</source>
        <translation>Word F del canale: letta solo dalle immagini del ricevitore, scritta come 0x2000</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Flag 2</translation>
    </message>
    <message>
        <source>Bit 2 of the flag byte: read from receiver images, always set when written</source>
        <translation>Bit 2 del byte di flag: letto dalle immagini del ricevitore, sempre impostato in scrittura</translation>
    </message>
    <message>
        <source>Byte A</source>
        <translation>Byte A</translation>
    </message>
    <message>
        <source>Service byte A: read from receiver images only, written as 0xFF</source>
        <translation>Byte A del canale: letto solo dalle immagini del ricevitore, scritto come 0xFF</translation>
    </message>
    <message>
        <source>Byte B</source>
        <translation>Byte B</translation>
    </message>
    <message>
        <source>Service byte B: read from receiver images only, written as 0xFF</source>
        <translation>Byte B del canale: letto solo dalle immagini del ricevitore, scritto come 0xFF</translation>
    </message>
    <message>
        <source>TS word C: a receiver value (first column of the TS line)</source>
        <translation>Word C del TS: un valore del ricevitore (prima colonna della riga TS)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>The network the transport stream belongs to</source>
        <translation>La rete a cui appartiene il transponder</translation>
    </message>
    <message>
        <source>Long A</source>
        <translation>Long A</translation>
    </message>
    <message>
        <source>TS number A: a receiver value</source>
        <translation>Numero A del TS: un valore del ricevitore</translation>
    </message>
    <message>
        <source>Long B</source>
        <translation>Long B</translation>
    </message>
    <message>
        <source>TS number B: a receiver value</source>
        <translation>Numero B del TS: un valore del ricevitore</translation>
    </message>
    <message>
        <source>TS byte A: a receiver value</source>
        <translation>Byte A del TS: un valore del ricevitore</translation>
    </message>
    <message>
        <source>TS byte B: a receiver value</source>
        <translation>Byte B del TS: un valore del ricevitore</translation>
    </message>
    <message>
        <source>TS word A: a receiver value</source>
        <translation>Word A del TS: un valore del ricevitore</translation>
    </message>
    <message>
        <source>TS word B: a receiver value</source>
        <translation>Word B del TS: un valore del ricevitore</translation>
    </message>
    <message>
        <source>TS word D: read from and written to receiver images; not in the text</source>
        <translation>Word D del TS: letta e scritta nelle immagini del ricevitore; non presente nel testo</translation>
    </message>
    <message>
        <source>TS word E: read from and written to receiver images; not in the text</source>
        <translation>Word E del TS: letta e scritta nelle immagini del ricevitore; non presente nel testo</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Antenna number: a receiver value (blank: never set, all ones)</source>
        <translation>Numero dell'antenna: un valore del ricevitore (vuoto: mai impostato, tutti i bit a uno)</translation>
    </message>
    <message>
        <source>Antenna word A: a receiver value</source>
        <translation>Word A dell'antenna: un valore del ricevitore</translation>
    </message>
    <message>
        <source>Antenna word B: a receiver value</source>
        <translation>Word B dell'antenna: un valore del ricevitore</translation>
    </message>
    <message>
        <source>Antenna byte A: a receiver value</source>
        <translation>Byte A dell'antenna: un valore del ricevitore</translation>
    </message>
    <message>
        <source>Antenna byte B: a receiver value</source>
        <translation>Byte B dell'antenna: un valore del ricevitore</translation>
    </message>
    <message>
        <source>Byte C</source>
        <translation>Byte C</translation>
    </message>
    <message>
        <source>Antenna byte C: a receiver value</source>
        <translation>Byte C dell'antenna: un valore del ricevitore</translation>
    </message>
    <message>
        <source>Byte D</source>
        <translation>Byte D</translation>
    </message>
    <message>
        <source>Antenna byte D: a receiver value</source>
        <translation>Byte D dell'antenna: un valore del ricevitore</translation>
    </message>
    <message>
        <source>The antenna's name</source>
        <translation>Il nome dell'antenna</translation>
    </message>
    <message>
        <source>The provider's name; the receiver keeps 19 characters</source>
        <translation>Il nome del provider; il ricevitore conserva 19 caratteri</translation>
    </message>
    <message>
        <source>The network's name; the receiver keeps 19 characters</source>
        <translation>Il nome della rete; il ricevitore conserva 19 caratteri</translation>
    </message>
    <message>
        <source>Network word A: travels between receiver images only</source>
        <translation>Word A della rete: trasferita solo tra immagini del ricevitore</translation>
    </message>
    <message>
        <source>Network word B: travels between receiver images only</source>
        <translation>Word B della rete: trasferita solo tra immagini del ricevitore</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Più piccolo</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>Più &amp;grande</translation>
    </message>
    <message>
        <source>L&amp;argest</source>
        <translation>&amp;Massimo</translation>
    </message>
</context>
<context>
    <name>bv3::editor::BackupsDialog</name>
    <message>
        <source>Backups of the receiver's lists</source>
        <translation>Backup delle liste del ricevitore</translation>
    </message>
    <message>
        <source>No list has been received yet. Every list received from the receiver is kept here, the newest %1.</source>
        <translation>Non è ancora stata ricevuta nessuna lista. Ogni lista ricevuta dal ricevitore viene conservata qui, le %1 più recenti.</translation>
    </message>
    <message>
        <source>Every list received from the receiver is kept, the newest %1, in %2.</source>
        <translation>Ogni lista ricevuta dal ricevitore viene conservata, le %1 più recenti, in %2.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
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
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open the backup as the list to edit</source>
        <translation>Apri il backup come lista da modificare</translation>
    </message>
    <message>
        <source>&amp;Compare with open list</source>
        <translation>&amp;Confronta con la lista aperta</translation>
    </message>
    <message>
        <source>Show what differs between the backup and the open list</source>
        <translation>Mostra le differenze tra il backup e la lista aperta</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiffDialog</name>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiskChangeGuard</name>
    <message>
        <source>File changed on disk</source>
        <translation>File modificato su disco</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>"%1" was changed on the disk by another program since this editor opened or saved it.</source>
        <translation>"%1" è stato modificato su disco da un altro programma dopo che questo editor lo ha aperto o salvato.</translation>
    </message>
    <message>
        <source>

Reload it (your unsaved changes here are lost), overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Ricaricarlo (le modifiche non salvate qui andranno perse), sovrascriverlo con la lista mostrata qui (le altre modifiche andranno perse) o salvare la lista mostrata qui con un altro nome?</translation>
    </message>
    <message>
        <source>

Reload it, overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Ricaricarlo, sovrascriverlo con la lista mostrata qui (le altre modifiche andranno perse) o salvare la lista mostrata qui con un altro nome?</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouriteTableModel</name>
    <message>
        <source>The receiver's service number %1 stands for no service of this list</source>
        <translation>Il numero di servizio %1 del ricevitore non corrisponde a nessun canale di questa lista</translation>
    </message>
    <message>
        <source>(no such service)</source>
        <translation>(canale inesistente)</translation>
    </message>
    <message>
        <source>Row %1 of the service list</source>
        <translation>Riga %1 della lista canali</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Position in the favourite list</source>
        <translation>Posizione nella lista preferiti</translation>
    </message>
    <message>
        <source>The receiver's service number, as stored</source>
        <translation>Il numero di servizio del ricevitore, come memorizzato</translation>
    </message>
    <message>
        <source>The service the entry stands for</source>
        <translation>Il canale a cui corrisponde la voce</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouritesView</name>
    <message>
        <source>Add selected servi&amp;ces</source>
        <translation>Aggiungi &amp;canali selezionati</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>M&amp;ove up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Preferiti video</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Preferiti audio</translation>
    </message>
    <message>
        <source>Group 0 holds video services, group 1 audio services</source>
        <translation>Il gruppo 0 contiene i canali video, il gruppo 1 i canali audio</translation>
    </message>
    <message>
        <source>List %1</source>
        <translation>Lista %1</translation>
    </message>
    <message>
        <source>The favourite list; lists 1 to 3 exist only on models 1 and 4</source>
        <translation>La lista preferiti; le liste da 1 a 3 esistono solo sui modelli 1 e 4</translation>
    </message>
    <message>
        <source>Add the services selected in the video or audio tab after the current entry</source>
        <translation>Aggiungi i canali selezionati nella scheda video o audio dopo la voce corrente</translation>
    </message>
    <message>
        <source>Remove the selected entries from this list</source>
        <translation>Rimuovi le voci selezionate da questa lista</translation>
    </message>
    <message>
        <source>Move the selected entries up by one (Ctrl+Up; Ctrl+Home: to the top)</source>
        <translation>Sposta le voci selezionate su di una posizione (Ctrl+Up; Ctrl+Home: in cima)</translation>
    </message>
    <message>
        <source>Move the selected entries down by one (Ctrl+Down; Ctrl+End: to the bottom)</source>
        <translation>Sposta le voci selezionate giù di una posizione (Ctrl+Down; Ctrl+End: in fondo)</translation>
    </message>
    <message>
        <source>The entries of the chosen favourite list, in the receiver's order; drag entries to move them</source>
        <translation>Le voci della lista preferiti scelta, nell'ordine del ricevitore; trascina le voci per spostarle</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>Gr&amp;uppo:</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Lista:</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FindingsDock</name>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravità</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Segnalazione</translation>
    </message>
    <message>
        <source>What the checks find in the list for the receiver model; double-click to go to the row</source>
        <translation>Cosa rilevano i controlli nella lista per il modello di ricevitore; doppio clic per andare alla riga</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>Findings: none</source>
        <translation>Segnalazioni: nessuna</translation>
    </message>
    <message>
        <source>Findings: %1, %2</source>
        <translation>Segnalazioni: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message>
        <source>The video services in the receiver's order; drag rows to move them</source>
        <translation>I canali video nell'ordine del ricevitore; trascina le righe per spostarle</translation>
    </message>
    <message>
        <source>The audio services in the receiver's order; drag rows to move them</source>
        <translation>I canali audio nell'ordine del ricevitore; trascina le righe per spostarle</translation>
    </message>
    <message>
        <source>Vi&amp;deo</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>Favo&amp;urites</source>
        <translation>Pr&amp;eferiti</translation>
    </message>
    <message>
        <source>&amp;Providers</source>
        <translation>&amp;Provider</translation>
    </message>
    <message>
        <source>&amp;Networks</source>
        <translation>&amp;Reti</translation>
    </message>
    <message>
        <source>&amp;TS</source>
        <translation>&amp;TS</translation>
    </message>
    <message>
        <source>Antenna&amp;s</source>
        <translation>A&amp;ntenne</translation>
    </message>
    <message>
        <source>Receiver sett&amp;ings</source>
        <translation>&amp;Impostazioni ricevitore</translation>
    </message>
    <message>
        <source>Video services</source>
        <translation>Canali video</translation>
    </message>
    <message>
        <source>Audio services</source>
        <translation>Canali audio</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Liste preferiti</translation>
    </message>
    <message>
        <source>Providers</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Reti</translation>
    </message>
    <message>
        <source>Transport streams</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Antenna positions</source>
        <translation>Posizioni antenna</translation>
    </message>
    <message>
        <source>The receiver's 44 menu settings</source>
        <translation>Le 44 impostazioni di menu del ricevitore</translation>
    </message>
    <message>
        <source>Services against what the receiver model holds, and the check findings</source>
        <translation>I canali rispetto a quanti ne contiene il modello di ricevitore, e le segnalazioni dei controlli</translation>
    </message>
    <message>
        <source>(received list)</source>
        <translation>(lista ricevuta)</translation>
    </message>
    <message>
        <source>Video #%1</source>
        <translation>Video n. %1</translation>
    </message>
    <message>
        <source>Audio #%1</source>
        <translation>Audio n. %1</translation>
    </message>
    <message>
        <source>%1, List %2, #%3</source>
        <translation>%1, lista %2, n. %3</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Preferiti video</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Preferiti audio</translation>
    </message>
    <message>
        <source>Providers, row %1</source>
        <translation>Provider, riga %1</translation>
    </message>
    <message>
        <source>Networks, row %1</source>
        <translation>Reti, riga %1</translation>
    </message>
    <message>
        <source>TS, row %1</source>
        <translation>TS, riga %1</translation>
    </message>
    <message>
        <source>Antennas, position %1</source>
        <translation>Antenne, posizione %1</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Impostazioni ricevitore</translation>
    </message>
    <message>
        <source>No list open</source>
        <translation>Nessuna lista aperta</translation>
    </message>
    <message>
        <source>model %1: video %2 of %3, audio %4 of %3, %5 of %6 services; %7, %8</source>
        <translation>modello %1: video %2 di %3, audio %4 di %3, %5 di %6 canali; %7, %8</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n errore</numerusform>
            <numerusform>%n errori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Delete the selected provider (Del)</source>
        <translation>Elimina il provider selezionato (Canc)</translation>
    </message>
    <message>
        <source>Delete the selected network (Del)</source>
        <translation>Elimina la rete selezionata (Canc)</translation>
    </message>
    <message>
        <source>Delete the selected services (Del)</source>
        <translation>Elimina i canali selezionati (Canc)</translation>
    </message>
    <message>
        <source>%1[*] - BV3 channel editor</source>
        <translation>%1[*] - Editor canali BV3</translation>
    </message>
    <message>
        <source>BV3 channel editor</source>
        <translation>Editor canali BV3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation>
            <numerusform>%n canale tagliato: seleziona una riga e incolla per spostarlo lì</numerusform>
            <numerusform>%n canali tagliati: seleziona una riga e incolla per spostarli lì</numerusform>
        </translation>
    </message>
    <message>
        <source>This column does not sort the list; name, provider, TS and number do</source>
        <translation>Questa colonna non ordina la lista; nome, provider, TS e numero sì</translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>Nessun duplicato; %n nome si ripete su altri transponder</numerusform>
            <numerusform>Nessun duplicato; %n nomi si ripetono su altri transponder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation>
            <numerusform>Selezionato %n duplicato (il primo di ciascuno viene mantenuto): Elimina lo rimuove;</numerusform>
            <numerusform>Selezionati %n duplicati (il primo di ciascuno viene mantenuto): Elimina li rimuove;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>%n nome si ripete su altri transponder</numerusform>
            <numerusform>%n nomi si ripetono su altri transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Cannot open "%1":
%2</source>
        <translation>Impossibile aprire "%1":
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The stored receiver settings were out of range:
%1</source>
        <translation>Le impostazioni del ricevitore memorizzate erano fuori intervallo:
%1</translation>
    </message>
    <message>
        <source>

Open it anyway?</source>
        <translation>

Aprire comunque?</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aperto %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Channel list (*.qnf);;Compressed channel list (*.v3q)</source>
        <translation>Lista canali (*.qnf);;Lista canali compressa (*.v3q)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The list was not saved:
%1</source>
        <translation>La lista non è stata salvata:
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Open channel list</source>
        <translation>Apri lista canali</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;Channel list text (*.qnf);;Receiver images (*.raw);;All files (*)</source>
        <translation>Liste canali (*.qnf *.v3q *.fast *.raw);;Testo lista canali (*.qnf);;Immagini del ricevitore (*.raw);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Esporta come CSV</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabella CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Esporta come HTML</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Pagina HTML (*.html)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open a channel list, a compressed list or a receiver image</source>
        <translation>Apri una lista canali, una lista compressa o un'immagine del ricevitore</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the list (the previous file is kept as .bak)</source>
        <translation>Salva la lista (il file precedente viene conservato come .bak)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;n nome...</translation>
    </message>
    <message>
        <source>Save the list under another name, as text or compressed</source>
        <translation>Salva la lista con un altro nome, come testo o compressa</translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation>Esporta in &amp;CSV...</translation>
    </message>
    <message>
        <source>Write the services as a table for a spreadsheet</source>
        <translation>Scrivi i canali come tabella per un foglio di calcolo</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Esporta in &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a printable list of the services</source>
        <translation>Scrivi una lista stampabile dei canali</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <source>Print the list of services</source>
        <translation>Stampa la lista dei canali</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close the editor (asks about unsaved changes)</source>
        <translation>Chiudi l'editor (chiede conferma per le modifiche non salvate)</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Ricevi</translation>
    </message>
    <message>
        <source>Read the list from the receiver over the serial line</source>
        <translation>Leggi la lista dal ricevitore tramite la linea seriale</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>Check the list, build the download image and send it to the receiver</source>
        <translation>Controlla la lista, crea l'immagine di download e inviala al ricevitore</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>Imp&amp;ostazioni...</translation>
    </message>
    <message>
        <source>Port, rate, header ID, encoder, and the model and variant new lists start with</source>
        <translation>Porta, velocità, ID intestazione, encoder, e il modello e la variante con cui iniziano le nuove liste</translation>
    </message>
    <message>
        <source>&amp;Model and variant of this list...</source>
        <translation>&amp;Modello e variante di questa lista...</translation>
    </message>
    <message>
        <source>The receiver model the open list is checked against and sent to, and its configuration variant</source>
        <translation>Il modello di ricevitore rispetto a cui la lista aperta viene controllata e a cui viene inviata, e la sua variante di configurazione</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Annulla l'ultima modifica</translation>
    </message>
    <message>
        <source>Do the undone change again</source>
        <translation>Ripeti la modifica annullata</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Mark the selected services to move them (paste puts them at the selected row)</source>
        <translation>Contrassegna i canali selezionati per spostarli (Incolla li mette alla riga selezionata)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Move the cut services to the selected row</source>
        <translation>Sposta i canali tagliati alla riga selezionata</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete the selected services</source>
        <translation>Elimina i canali selezionati</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <source>Rename the current service in place</source>
        <translation>Rinomina il canale corrente sul posto</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move the selected services up by one</source>
        <translation>Sposta i canali selezionati su di una posizione</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move the selected services down by one</source>
        <translation>Sposta i canali selezionati giù di una posizione</translation>
    </message>
    <message>
        <source>Move to t&amp;op</source>
        <translation>Sposta in &amp;cima</translation>
    </message>
    <message>
        <source>Move the selected services to the top of the list</source>
        <translation>Sposta i canali selezionati in cima alla lista</translation>
    </message>
    <message>
        <source>Move to &amp;bottom</source>
        <translation>Sposta in &amp;fondo</translation>
    </message>
    <message>
        <source>Move the selected services to the bottom of the list</source>
        <translation>Sposta i canali selezionati in fondo alla lista</translation>
    </message>
    <message>
        <source>Renu&amp;mber</source>
        <translation>Rin&amp;umera</translation>
    </message>
    <message>
        <source>Number the services of this tab 1, 2, 3... in their order</source>
        <translation>Numera i canali di questa scheda 1, 2, 3... nel loro ordine</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Tro&amp;va</translation>
    </message>
    <message>
        <source>Show only the services whose name, provider or TS holds a text</source>
        <translation>Mostra solo i canali il cui nome, provider o TS contiene un testo</translation>
    </message>
    <message>
        <source>Select d&amp;uplicates</source>
        <translation>Seleziona &amp;duplicati</translation>
    </message>
    <message>
        <source>Select every service that repeats an earlier one (same kind, service words and TS)</source>
        <translation>Seleziona ogni canale che ripete uno precedente (stesso tipo, stesse word di servizio e stesso TS)</translation>
    </message>
    <message>
        <source>Reorder like a re&amp;ference...</source>
        <translation>Riordina come un riferi&amp;mento...</translation>
    </message>
    <message>
        <source>Order the services like another list (after a rescan)</source>
        <translation>Ordina i canali come un'altra lista (dopo una nuova scansione)</translation>
    </message>
    <message>
        <source>Add pro&amp;vider...</source>
        <translation>Aggiungi pr&amp;ovider...</translation>
    </message>
    <message>
        <source>Add a provider at the end of the provider table</source>
        <translation>Aggiungi un provider alla fine della tabella dei provider</translation>
    </message>
    <message>
        <source>Delete provider...</source>
        <translation>Elimina provider...</translation>
    </message>
    <message>
        <source>Delete the selected provider, handing its services to another</source>
        <translation>Elimina il provider selezionato, assegnando i suoi canali a un altro</translation>
    </message>
    <message>
        <source>Delete network...</source>
        <translation>Elimina rete...</translation>
    </message>
    <message>
        <source>Delete the selected network, handing its transport streams to another</source>
        <translation>Elimina la rete selezionata, assegnando i suoi transponder a un'altra</translation>
    </message>
    <message>
        <source>Set provider of the se&amp;lection...</source>
        <translation>Imposta provider della se&amp;lezione...</translation>
    </message>
    <message>
        <source>Give every selected service one provider, chosen by name</source>
        <translation>Assegna a tutti i canali selezionati un unico provider, scelto per nome</translation>
    </message>
    <message>
        <source>Set TS of the select&amp;ion...</source>
        <translation>Imposta TS della sele&amp;zione...</translation>
    </message>
    <message>
        <source>Put every selected service on one transport stream, chosen by name</source>
        <translation>Metti tutti i canali selezionati su un unico transponder, scelto per nome</translation>
    </message>
    <message>
        <source>Show ra&amp;w columns</source>
        <translation>Mostra colonne &amp;grezze</translation>
    </message>
    <message>
        <source>Show the raw service words and bytes</source>
        <translation>Mostra le word e i byte grezzi dei canali</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Scheda successiva</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Scheda precedente</translation>
    </message>
    <message>
        <source>Find: name, provider or TS</source>
        <translation>Trova: nome, provider o TS</translation>
    </message>
    <message>
        <source>Shows only the services that hold this text; the order stays the receiver's (Ctrl+F)</source>
        <translation>Mostra solo i canali che contengono questo testo; l'ordine resta quello del ricevitore (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Receiver</source>
        <translation>&amp;Ricevitore</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>S&amp;ort by</source>
        <translation>Ordina &amp;per</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numero canale</translation>
    </message>
    <message>
        <source>Sort the selected services (or the whole tab) by %1; equal ones keep their order</source>
        <translation>Ordina i canali selezionati (o l'intera scheda) per %1; quelli uguali mantengono il loro ordine</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Findings panel</source>
        <translation>Pannello &amp;segnalazioni</translation>
    </message>
    <message>
        <source>Show or hide the findings of the checks</source>
        <translation>Mostra o nascondi le segnalazioni dei controlli</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>The open list stays on model %1; Receiver &gt; Model and variant of this list changes it</source>
        <translation>La lista aperta resta sul modello %1; per cambiarlo usa Ricevitore &gt; Modello e variante di questa lista</translation>
    </message>
    <message>
        <source>Model and variant</source>
        <translation>Modello e variante</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Impossibile creare una cartella temporanea: %1</translation>
    </message>
    <message>
        <source>Nothing was received</source>
        <translation>Non è stato ricevuto nulla</translation>
    </message>
    <message>
        <source>The received image cannot be read:
%1</source>
        <translation>L'immagine ricevuta non può essere letta:
%1</translation>
    </message>
    <message>
        <source>Received the list from the receiver</source>
        <translation>Lista ricevuta dal ricevitore</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>The list cannot be sent while an error stands:
%1</source>
        <translation>La lista non può essere inviata finché è presente un errore:
%1</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation>
            <numerusform>La lista contiene %n avviso:

%1</numerusform>
            <numerusform>La lista contiene %n avvisi:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more (see the Findings panel)</source>
        <translation>
... e altri %1 (vedi il pannello Segnalazioni)</translation>
    </message>
    <message>
        <source>

Send it to the receiver as it is?</source>
        <translation>

Inviarla al ricevitore così com'è?</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non inviata</translation>
    </message>
    <message>
        <source>The download image was not built:
%1</source>
        <translation>L'immagine di download non è stata creata:
%1</translation>
    </message>
    <message>
        <source>Sent the list to the receiver</source>
        <translation>Lista inviata al ricevitore</translation>
    </message>
    <message>
        <source>The list was not sent</source>
        <translation>La lista non è stata inviata</translation>
    </message>
    <message>
        <source>Reference list</source>
        <translation>Lista di riferimento</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Liste canali (*.qnf *.v3q *.fast *.raw);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Riordina come un riferimento</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The recovery copy cannot be restored:
%1</source>
        <translation>La copia di ripristino non può essere ripristinata:
%1</translation>
    </message>
    <message>
        <source>Restored the unsaved changes; save the list to keep them</source>
        <translation>Modifiche non salvate ripristinate; salva la lista per conservarle</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>Ricaricato %1</translation>
    </message>
    <message>
        <source>Add provider</source>
        <translation>Aggiungi provider</translation>
    </message>
    <message>
        <source>Name of the new provider:</source>
        <translation>Nome del nuovo provider:</translation>
    </message>
    <message>
        <source>Delete provider</source>
        <translation>Elimina provider</translation>
    </message>
    <message>
        <source>Delete network</source>
        <translation>Elimina rete</translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" è l'unico provider e %n canale vi fa riferimento: nessun altro può prenderlo in carico.</numerusform>
            <numerusform>"%1" è l'unico provider e %n canali vi fanno riferimento: nessun altro può prenderli in carico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" è l'unica rete e %n transponder vi fa riferimento: nessun'altra può prenderlo in carico.</numerusform>
            <numerusform>"%1" è l'unica rete e %n transponder vi fanno riferimento: nessun'altra può prenderli in carico.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider "%1"? %n service(s) name it; which provider takes them over?</source>
        <translation>
            <numerusform>Eliminare il provider "%1"? %n canale lo indica; quale provider lo prende in carico?</numerusform>
            <numerusform>Eliminare il provider "%1"? %n canali lo indicano; quale provider li prende in carico?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network "%1"? %n transport stream(s) on it; which network takes them over?</source>
        <translation>
            <numerusform>Eliminare la rete "%1"? %n transponder è su di essa; quale rete lo prende in carico?</numerusform>
            <numerusform>Eliminare la rete "%1"? %n transponder sono su di essa; quale rete li prende in carico?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the provider "%1"? No service names it.</source>
        <translation>Eliminare il provider "%1"? Nessun canale lo indica.</translation>
    </message>
    <message>
        <source>Delete the network "%1"? No transport stream is on it.</source>
        <translation>Eliminare la rete "%1"? Nessun transponder è su di essa.</translation>
    </message>
    <message>
        <source>Set provider</source>
        <translation>Imposta provider</translation>
    </message>
    <message>
        <source>Set TS</source>
        <translation>Imposta TS</translation>
    </message>
    <message>
        <source>The list has no providers.</source>
        <translation>La lista non contiene provider.</translation>
    </message>
    <message>
        <source>The list has no transport streams.</source>
        <translation>La lista non contiene transponder.</translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation>
            <numerusform>Provider per %n canale selezionato:</numerusform>
            <numerusform>Provider per i %n canali selezionati:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation>
            <numerusform>Transponder per %n canale selezionato:</numerusform>
            <numerusform>Transponder per i %n canali selezionati:</numerusform>
        </translation>
    </message>
    <message>
        <source>Add favourites</source>
        <translation>Aggiungi preferiti</translation>
    </message>
    <message>
        <source>Select the services to add in the %1 tab first.</source>
        <translation>Seleziona prima i canali da aggiungere nella scheda %1.</translation>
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
        <translation>Parti della lista</translation>
    </message>
    <message>
        <source>Entries of the favourite list</source>
        <translation>Voci della lista preferiti</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Counts and findings</source>
        <translation>Conteggi e segnalazioni</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Add to &amp;favourites</source>
        <translation>Aggiungi ai pre&amp;feriti</translation>
    </message>
    <message>
        <source>Favourite list &amp;%1</source>
        <translation>Lista preferiti &amp;%1</translation>
    </message>
</context>
<context>
    <name>bv3::editor::MenuSettingsForm</name>
    <message>
        <source>Value 5: the receiver's time of day (stored as hours x 100 + minutes)</source>
        <translation>Valore 5: l'ora del giorno del ricevitore (memorizzata come ore x 100 + minuti)</translation>
    </message>
    <message>
        <source>Value &amp;5 (time):</source>
        <translation>Valore &amp;5 (ora):</translation>
    </message>
    <message>
        <source>Receiver setting %1 (%2..%3)</source>
        <translation>Impostazione del ricevitore %1 (%2..%3)</translation>
    </message>
    <message>
        <source>Value %1:</source>
        <translation>Valore %1:</translation>
    </message>
    <message>
        <source>Value 5 holds %1, which is no time of day; setting a time replaces it</source>
        <translation>Il valore 5 contiene %1, che non è un'ora del giorno; impostando un'ora verrà sostituito</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ReorderDialog</name>
    <message>
        <source>&amp;Remove the services the reference does not have</source>
        <translation>&amp;Rimuovi i canali che il riferimento non ha</translation>
    </message>
    <message>
        <source>&amp;Carry the reference's favourites over</source>
        <translation>&amp;Trasferisci i preferiti del riferimento</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Riordina come un riferimento</translation>
    </message>
    <message>
        <source>The services are put into the order of "%1". They are matched by kind, name and transport stream; a renamed service by its service numbers and transport stream.</source>
        <translation>I canali vengono messi nell'ordine di "%1". Vengono abbinati per tipo, nome e transponder; un canale rinominato tramite i suoi numeri di servizio e il transponder.</translation>
    </message>
    <message>
        <source>Unticked, they are kept after the matched ones</source>
        <translation>Se non selezionata, vengono mantenuti dopo quelli abbinati</translation>
    </message>
    <message>
        <source>This list's favourite lists become the reference's, entry by entry where the entry's service matched; the others are left out</source>
        <translation>Le liste preferiti di questa lista diventano quelle del riferimento, voce per voce dove il canale della voce è stato abbinato; le altre vengono escluse</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Riordina</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SendPreviewDialog</name>
    <message>
        <source>&amp;Verify after sending (receive the list again and compare)</source>
        <translation>&amp;Verifica dopo l'invio (ricevi di nuovo la lista e confronta)</translation>
    </message>
    <message>
        <source>Send to the receiver</source>
        <translation>Invia al ricevitore</translation>
    </message>
    <message>
        <source>After the download, receive the list from the receiver again and show whether it holds exactly this list</source>
        <translation>Dopo il download, ricevi di nuovo la lista dal ricevitore e mostra se contiene esattamente questa lista</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>What the send changes</source>
        <translation>Cosa cambia l'invio</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ServiceTableModel</name>
    <message>
        <source>Fav</source>
        <translation>Pref</translation>
    </message>
    <message>
        <source>The favourite lists of this group that hold the service (the lists of the Favourites tab)</source>
        <translation>Le liste preferiti di questo gruppo che contengono il canale (le liste della scheda Preferiti)</translation>
    </message>
    <message>
        <source>Position in the receiver's list</source>
        <translation>Posizione nella lista del ricevitore</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SettingsDialog</name>
    <message>
        <source>&amp;Keep favourite entries as they are</source>
        <translation>Lascia invariate le voci dei pre&amp;feriti</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Impostazioni ricevitore</translation>
    </message>
    <message>
        <source>The serial port the receiver is connected to: Com1..Com4 or a device</source>
        <translation>La porta seriale a cui è collegato il ricevitore: Com1..Com4 o un dispositivo</translation>
    </message>
    <message>
        <source>The line rate the receiver is set to</source>
        <translation>La velocità di linea impostata sul ricevitore</translation>
    </message>
    <message>
        <source>The receiver model (0..5): decides capacities and how channel numbers are kept</source>
        <translation>Il modello di ricevitore (0..5): determina le capacità e come vengono conservati i numeri di canale</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>La variante di configurazione dell'area impostazioni del ricevitore</translation>
    </message>
    <message>
        <source>The header ID written into the download image (decimal or 0x-hex)</source>
        <translation>L'ID intestazione scritto nell'immagine di download (decimale o esadecimale 0x)</translation>
    </message>
    <message>
        <source>The encoder library that builds the download image</source>
        <translation>La libreria encoder che crea l'immagine di download</translation>
    </message>
    <message>
        <source>Off (the default): a renumbering, sort, move or delete rewrites the favourite entries so that each keeps naming its service.
On: the entries stay as they are, and the findings show each one that now names another service.</source>
        <translation>Disattivato (predefinito): una rinumerazione, un ordinamento, uno spostamento o un'eliminazione riscrive le voci dei preferiti in modo che ognuna continui a indicare il proprio canale.
Attivato: le voci restano come sono e le segnalazioni mostrano ognuna di quelle che ora indicano un altro canale.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Choose the encoder library</source>
        <translation>Scegli la libreria encoder</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>&amp;Baud:</source>
        <translation>&amp;Baud:</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modello:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante:</translation>
    </message>
    <message>
        <source>&amp;Header ID:</source>
        <translation>ID &amp;intestazione:</translation>
    </message>
    <message>
        <source>&amp;Encoder:</source>
        <translation>&amp;Encoder:</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Preferiti:</translation>
    </message>
    <message>
        <source>The header ID "%1" is not a 32-bit number (decimal or 0x-hex).</source>
        <translation>L'ID intestazione "%1" non è un numero a 32 bit (decimale o esadecimale 0x).</translation>
    </message>
    <message>
        <source>Choose the serial port the receiver is connected to.</source>
        <translation>Scegli la porta seriale a cui è collegato il ricevitore.</translation>
    </message>
    <message>
        <source>Encoder library</source>
        <translation>Libreria encoder</translation>
    </message>
    <message>
        <source>Libraries (*.so *.dll);;All files (*)</source>
        <translation>Librerie (*.so *.dll);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>bv3::editor::TextSizeControl</name>
    <message>
        <source>&amp;Text size</source>
        <translation>Dimensione &amp;testo</translation>
    </message>
    <message>
        <source>&amp;Bigger text</source>
        <translation>Testo più &amp;grande</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Testo più &amp;piccolo</translation>
    </message>
    <message>
        <source>N&amp;ormal text</source>
        <translation>Testo &amp;normale</translation>
    </message>
</context>
</TS>
