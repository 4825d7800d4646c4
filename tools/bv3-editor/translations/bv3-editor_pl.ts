<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 %2 is out of range; using %3</source>
        <translation>%1 %2 jest poza zakresem; użyto %3</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>szybkość transmisji</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>variant</source>
        <translation>wariant</translation>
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
        <translation>Edytor będzie używał tego języka od następnego uruchomienia</translation>
    </message>
    <message>
        <source>The language changes when the editor starts again</source>
        <translation>Język zmieni się przy następnym uruchomieniu edytora</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Jak w systemie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>video</source>
        <translation>wideo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>In %1 favourite list %2</source>
        <translation>Na liście ulubionych %1 %2</translation>
    </message>
    <message>
        <source>In %1 favourite lists %2 and %3</source>
        <translation>Na listach ulubionych %1 %2 i %3</translation>
    </message>
    <message>
        <source>Com&amp;pare with...</source>
        <translation>&amp;Porównaj z...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Kopie zapasowe...</translation>
    </message>
    <message>
        <source>Show what differs between the open list and another list or a backup</source>
        <translation>Pokaż różnice między otwartą listą a inną listą lub kopią zapasową</translation>
    </message>
    <message>
        <source>The lists received from the receiver, kept automatically</source>
        <translation>Listy odebrane z odbiornika, przechowywane automatycznie</translation>
    </message>
    <message>
        <source>The received list is kept in %1</source>
        <translation>Odebraną listę zachowano w %1</translation>
    </message>
    <message>
        <source>The received list could not be kept: %1</source>
        <translation>Nie udało się zachować odebranej listy: %1</translation>
    </message>
    <message>
        <source>The receiver already holds this list, as far as %1 tells.</source>
        <translation>Odbiornik zawiera już tę listę (według: %1).</translation>
    </message>
    <message>
        <source>What the send will change on the receiver, against %1: %2.</source>
        <translation>Zmiany, jakie wysłanie wprowadzi w odbiorniku (względem: %1): %2.</translation>
    </message>
    <message>
        <source>What the receiver holds is not known (no list received from a model %1 receiver in this session or a backup): the whole list will replace it.</source>
        <translation>Zawartość odbiornika jest nieznana (w tej sesji nie odebrano listy z odbiornika modelu %1 i brak kopii zapasowej): cała lista ją zastąpi.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Nie można utworzyć folderu tymczasowego: %1</translation>
    </message>
    <message>
        <source>The list was sent. To verify it, start the upload on the receiver (STB to PC) now.</source>
        <translation>Lista została wysłana. Aby ją sprawdzić, uruchom teraz przesyłanie w odbiorniku (STB to PC).</translation>
    </message>
    <message>
        <source>The list was sent but not verified: %1</source>
        <translation>Lista została wysłana, ale nie sprawdzona: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowano</translation>
    </message>
    <message>
        <source>The receiver holds exactly this list.</source>
        <translation>Odbiornik zawiera dokładnie tę listę.</translation>
    </message>
    <message>
        <source>The receiver does not hold the list you sent: %1.</source>
        <translation>Odbiornik nie zawiera wysłanej listy: %1.</translation>
    </message>
    <message>
        <source>The list received back cannot be read:
%1</source>
        <translation>Nie można odczytać odebranej z powrotem listy:
%1</translation>
    </message>
    <message>
        <source>Compare with a backup</source>
        <translation>Porównaj z kopią zapasową</translation>
    </message>
    <message>
        <source>The open list is the same as the backup %1.</source>
        <translation>Otwarta lista jest taka sama jak kopia zapasowa %1.</translation>
    </message>
    <message>
        <source>From the backup %1 to the open list: %2.</source>
        <translation>Od kopii zapasowej %1 do otwartej listy: %2.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Open a list first.</source>
        <translation>Najpierw otwórz listę.</translation>
    </message>
    <message>
        <source>Compare the open list with</source>
        <translation>Porównaj otwartą listę z</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Listy kanałów (*.qnf *.v3q *.fast *.raw);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The open list and %1 are the same.</source>
        <translation>Otwarta lista i %1 są takie same.</translation>
    </message>
    <message>
        <source>From the open list to %1: %2.</source>
        <translation>Od otwartej listy do %1: %2.</translation>
    </message>
    <message>
        <source>Video services (%1)</source>
        <translation>Kanały wideo (%1)</translation>
    </message>
    <message>
        <source>Audio services (%1)</source>
        <translation>Kanały audio (%1)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>%1: the port %2 could not be opened</source>
        <translation>%1: nie można otworzyć portu %2</translation>
    </message>
    <message>
        <source>%1: the port could not be opened.

%2</source>
        <translation>%1: nie można otworzyć portu.

%2</translation>
    </message>
    <message>
        <source>%1: the transfer failed</source>
        <translation>%1: przesyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: anulowano</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation>
            <numerusform>%n kanał dopasowano do wzorca</numerusform>
            <numerusform>%n kanały dopasowano do wzorca</numerusform>
            <numerusform>%n kanałów dopasowano do wzorca</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 renamed, matched by their numbers)</source>
        <translation> (%1 o zmienionej nazwie, dopasowane po numerach)</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation>
            <numerusform>Usunięto %n kanał, którego wzorzec nie zawiera.</numerusform>
            <numerusform>Usunięto %n kanały, których wzorzec nie zawiera.</numerusform>
            <numerusform>Usunięto %n kanałów, których wzorzec nie zawiera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation>
            <numerusform>Zachowano %n kanał, którego wzorzec nie zawiera, za dopasowanymi.</numerusform>
            <numerusform>Zachowano %n kanały, których wzorzec nie zawiera, za dopasowanymi.</numerusform>
            <numerusform>Zachowano %n kanałów, których wzorzec nie zawiera, za dopasowanymi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation>
            <numerusform>%n kanał wzorca nie występuje na tej liście.</numerusform>
            <numerusform>%n kanały wzorca nie występują na tej liście.</numerusform>
            <numerusform>%n kanałów wzorca nie występuje na tej liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation>
            <numerusform>Przejęto %n numer kanału ze wzorca.</numerusform>
            <numerusform>Przejęto %n numery kanałów ze wzorca.</numerusform>
            <numerusform>Przejęto %n numerów kanałów ze wzorca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation>
            <numerusform>Ulubione: przeniesiono %n wpis, pominięto %1 (ich kanał nie został dopasowany).</numerusform>
            <numerusform>Ulubione: przeniesiono %n wpisy, pominięto %1 (ich kanał nie został dopasowany).</numerusform>
            <numerusform>Ulubione: przeniesiono %n wpisów, pominięto %1 (ich kanał nie został dopasowany).</numerusform>
        </translation>
    </message>
    <message>
        <source>(row %1: none)</source>
        <translation>(wiersz %1: brak)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>; click to set or clear</source>
        <translation>; kliknij, aby ustawić lub wyczyścić</translation>
    </message>
    <message>
        <source>; F2 or double-click to change</source>
        <translation>; F2 lub dwuklik, aby zmienić</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>The provider's row, as services refer to it</source>
        <translation>Wiersz dostawcy, do którego odwołują się kanały</translation>
    </message>
    <message>
        <source>How many services name this provider</source>
        <translation>Ile kanałów wskazuje tego dostawcę</translation>
    </message>
    <message>
        <source>The network's row, as transport streams refer to it</source>
        <translation>Wiersz sieci, do którego odwołują się strumienie transportowe</translation>
    </message>
    <message>
        <source>The transport stream's row, as services refer to it</source>
        <translation>Wiersz strumienia transportowego, do którego odwołują się kanały</translation>
    </message>
    <message>
        <source>How many services are on this transport stream</source>
        <translation>Ile kanałów jest w tym strumieniu transportowym</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>The antenna position 0..15</source>
        <translation>Pozycja anteny 0..15</translation>
    </message>
    <message>
        <source>it is larger than any list</source>
        <translation>przekracza rozmiar każdej listy</translation>
    </message>
    <message>
        <source>the list from the file "%1"</source>
        <translation>lista z pliku "%1"</translation>
    </message>
    <message>
        <source>the list read from the receiver image "%1"</source>
        <translation>lista odczytana z obrazu odbiornika "%1"</translation>
    </message>
    <message>
        <source>the list received from the receiver on %1</source>
        <translation>lista odebrana z odbiornika %1</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>nowa lista</translation>
    </message>
    <message>
        <source>The recovery copy was not written: %1</source>
        <translation>Nie zapisano kopii odzyskiwania: %1</translation>
    </message>
    <message>
        <source>The editor did not end cleanly last time (it crashed or was stopped).</source>
        <translation>Edytor nie zakończył się ostatnio prawidłowo (uległ awarii lub został zatrzymany).</translation>
    </message>
    <message>
        <source>

It left a recovery copy that cannot be read:
%1
(%2)</source>
        <translation>

Pozostawił kopię odzyskiwania, której nie można odczytać:
%1
(%2)</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 zmiana</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>zmian: %1</translation>
    </message>
    <message>
        <source>

It left a recovery copy of %1 with unsaved changes (%2), written at %3.

Restore it? The list opens as unsaved; save it to keep it.</source>
        <translation>

Pozostawił kopię odzyskiwania %1 z niezapisanymi zmianami (%2), zapisaną %3.

Przywrócić ją? Lista otworzy się jako niezapisana; zapisz ją, aby ją zachować.</translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Przywróć niezapisane zmiany</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Póź&amp;niej</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>The channel list "%1" has changes that are not saved.
Save them first?</source>
        <translation>Lista kanałów "%1" zawiera niezapisane zmiany.
Zapisać je najpierw?</translation>
    </message>
    <message>
        <source>Open receiver image</source>
        <translation>Otwórz obraz odbiornika</translation>
    </message>
    <message>
        <source>"%1" is a receiver memory image. It does not say which receiver it comes from: choose the model and the configuration variant.</source>
        <translation>"%1" to obraz pamięci odbiornika. Nie wynika z niego, z jakiego odbiornika pochodzi: wybierz model i wariant konfiguracji.</translation>
    </message>
    <message>
        <source>Model and variant of this list</source>
        <translation>Model i wariant tej listy</translation>
    </message>
    <message>
        <source>The receiver model "%1" is checked against and sent to, and the configuration variant of its download image. The settings give only what new lists start with.</source>
        <translation>Model odbiornika "%1", względem którego lista jest sprawdzana i do którego jest wysyłana, oraz wariant konfiguracji jego obrazu do pobrania. Ustawienia określają tylko, od czego zaczynają nowe listy.</translation>
    </message>
    <message>
        <source>The receiver model (0..5)</source>
        <translation>Model odbiornika (0..5)</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>Wariant konfiguracji obszaru ustawień odbiornika</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Wariant:</translation>
    </message>
</context>
<context>
    <name>ReceiverBackups</name>
    <message>
        <source>the list sent at %1</source>
        <translation>lista wysłana %1</translation>
    </message>
    <message>
        <source>the list received at %1</source>
        <translation>lista odebrana %1</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>kopia zapasowa z %1</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Word A</source>
        <translation>Słowo A</translation>
    </message>
    <message>
        <source>Service word A: a receiver value, carried through unchanged</source>
        <translation>Słowo A kanału: wartość odbiornika, przenoszona bez zmian</translation>
    </message>
    <message>
        <source>Word B</source>
        <translation>Słowo B</translation>
    </message>
    <message>
        <source>Service word B: a receiver value, carried through unchanged</source>
        <translation>Słowo B kanału: wartość odbiornika, przenoszona bez zmian</translation>
    </message>
    <message>
        <source>Word C</source>
        <translation>Słowo C</translation>
    </message>
    <message>
        <source>Service word C: a receiver value, carried through unchanged</source>
        <translation>Słowo C kanału: wartość odbiornika, przenoszona bez zmian</translation>
    </message>
    <message>
        <source>Word D</source>
        <translation>Słowo D</translation>
    </message>
    <message>
        <source>Service word D: a receiver value, carried through unchanged</source>
        <translation>Słowo D kanału: wartość odbiornika, przenoszona bez zmian</translation>
    </message>
    <message>
        <source>Word G</source>
        <translation>Słowo G</translation>
    </message>
    <message>
        <source>Service word G: a receiver value, carried through unchanged</source>
        <translation>Słowo G kanału: wartość odbiornika, przenoszona bez zmian</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>The service's 0..15 value: the high four bits of its flag byte</source>
        <translation>Wartość 0..15 kanału: cztery górne bity jego bajtu flag</translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation>Flaga 3</translation>
    </message>
    <message>
        <source>Bit 3 of the service's flag byte</source>
        <translation>Bit 3 bajtu flag kanału</translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation>Flaga 1</translation>
    </message>
    <message>
        <source>Bit 1 of the service's flag byte</source>
        <translation>Bit 1 bajtu flag kanału</translation>
    </message>
    <message>
        <source>Flag 0</source>
        <translation>Flaga 0</translation>
    </message>
    <message>
        <source>Bit 0 of the service's flag byte</source>
        <translation>Bit 0 bajtu flag kanału</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>The transport stream the service belongs to</source>
        <translation>Strumień transportowy, do którego należy kanał</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>The service's provider</source>
        <translation>Dostawca kanału</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>The service's name; the receiver keeps 19 characters (29 on model 2)</source>
        <translation>Nazwa kanału; odbiornik zachowuje 19 znaków (29 w modelu 2)</translation>
    </message>
    <message>
        <source>Ch.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>The service's number in its list (blank: none); models 3, 4 and 5 place the service in its list by it</source>
        <translation>Numer kanału na jego liście (puste: brak); modele 3, 4 i 5 ustawiają według niego kanał na liście</translation>
    </message>
    <message>
        <source>Word E</source>
        <translation>Słowo E</translation>
    </message>
    <message>
        <source>Service word E: read from receiver images only, written as 0x2000</source>
        <translation>Słowo E kanału: tylko odczytywane z obrazów odbiornika, zapisywane jako 0x2000</translation>
    </message>
    <message>
        <source>Word F</source>
        <translation>Słowo F</translation>
    </message>
    <message>
        <source>Service word F: read from receiver images only, written as 0x2000</source>
        <translation>Słowo F kanału: tylko odczytywane z obrazów odbiornika, zapisywane jako 0x2000</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Flaga 2</translation>
    </message>
    <message>
        <source>Bit 2 of the flag byte: read from receiver images, always set when written</source>
        <translation>Bit 2 bajtu flag: odczytywany z obrazów odbiornika, przy zapisie zawsze ustawiony</translation>
    </message>
    <message>
        <source>Byte A</source>
        <translation>Bajt A</translation>
    </message>
    <message>
        <source>Service byte A: read from receiver images only, written as 0xFF</source>
        <translation>Bajt A kanału: tylko odczytywany z obrazów odbiornika, zapisywany jako 0xFF</translation>
    </message>
    <message>
        <source>Byte B</source>
        <translation>Bajt B</translation>
    </message>
    <message>
        <source>Service byte B: read from receiver images only, written as 0xFF</source>
        <translation>Bajt B kanału: tylko odczytywany z obrazów odbiornika, zapisywany jako 0xFF</translation>
    </message>
    <message>
        <source>TS word C: a receiver value (first column of the TS line)</source>
        <translation>Słowo C TS: wartość odbiornika (pierwsza kolumna wiersza TS)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>The network the transport stream belongs to</source>
        <translation>Sieć, do której należy strumień transportowy</translation>
    </message>
    <message>
        <source>Long A</source>
        <translation>Long A</translation>
    </message>
    <message>
        <source>TS number A: a receiver value</source>
        <translation>Liczba A TS: wartość odbiornika</translation>
    </message>
    <message>
        <source>Long B</source>
        <translation>Long B</translation>
    </message>
    <message>
        <source>TS number B: a receiver value</source>
        <translation>Liczba B TS: wartość odbiornika</translation>
    </message>
    <message>
        <source>TS byte A: a receiver value</source>
        <translation>Bajt A TS: wartość odbiornika</translation>
    </message>
    <message>
        <source>TS byte B: a receiver value</source>
        <translation>Bajt B TS: wartość odbiornika</translation>
    </message>
    <message>
        <source>TS word A: a receiver value</source>
        <translation>Słowo A TS: wartość odbiornika</translation>
    </message>
    <message>
        <source>TS word B: a receiver value</source>
        <translation>Słowo B TS: wartość odbiornika</translation>
    </message>
    <message>
        <source>TS word D: read from and written to receiver images; not in the text</source>
        <translation>Słowo D TS: odczytywane z obrazów odbiornika i do nich zapisywane; nie występuje w tekście</translation>
    </message>
    <message>
        <source>TS word E: read from and written to receiver images; not in the text</source>
        <translation>Słowo E TS: odczytywane z obrazów odbiornika i do nich zapisywane; nie występuje w tekście</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Antenna number: a receiver value (blank: never set, all ones)</source>
        <translation>Numer anteny: wartość odbiornika (puste: nigdy nieustawiony, same jedynki)</translation>
    </message>
    <message>
        <source>Antenna word A: a receiver value</source>
        <translation>Słowo A anteny: wartość odbiornika</translation>
    </message>
    <message>
        <source>Antenna word B: a receiver value</source>
        <translation>Słowo B anteny: wartość odbiornika</translation>
    </message>
    <message>
        <source>Antenna byte A: a receiver value</source>
        <translation>Bajt A anteny: wartość odbiornika</translation>
    </message>
    <message>
        <source>Antenna byte B: a receiver value</source>
        <translation>Bajt B anteny: wartość odbiornika</translation>
    </message>
    <message>
        <source>Byte C</source>
        <translation>Bajt C</translation>
    </message>
    <message>
        <source>Antenna byte C: a receiver value</source>
        <translation>Bajt C anteny: wartość odbiornika</translation>
    </message>
    <message>
        <source>Byte D</source>
        <translation>Bajt D</translation>
    </message>
    <message>
        <source>Antenna byte D: a receiver value</source>
        <translation>Bajt D anteny: wartość odbiornika</translation>
    </message>
    <message>
        <source>The antenna's name</source>
        <translation>Nazwa anteny</translation>
    </message>
    <message>
        <source>The provider's name; the receiver keeps 19 characters</source>
        <translation>Nazwa dostawcy; odbiornik zachowuje 19 znaków</translation>
    </message>
    <message>
        <source>The network's name; the receiver keeps 19 characters</source>
        <translation>Nazwa sieci; odbiornik zachowuje 19 znaków</translation>
    </message>
    <message>
        <source>Network word A: travels between receiver images only</source>
        <translation>Słowo A sieci: przenoszone tylko między obrazami odbiornika</translation>
    </message>
    <message>
        <source>Network word B: travels between receiver images only</source>
        <translation>Słowo B sieci: przenoszone tylko między obrazami odbiornika</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Mniejszy</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>&amp;Większy</translation>
    </message>
    <message>
        <source>L&amp;argest</source>
        <translation>N&amp;ajwiększy</translation>
    </message>
</context>
<context>
    <name>bv3::editor::BackupsDialog</name>
    <message>
        <source>Backups of the receiver's lists</source>
        <translation>Kopie zapasowe list odbiornika</translation>
    </message>
    <message>
        <source>No list has been received yet. Every list received from the receiver is kept here, the newest %1.</source>
        <translation>Nie odebrano jeszcze żadnej listy. Każda lista odebrana z odbiornika jest tu przechowywana, %1 najnowszych.</translation>
    </message>
    <message>
        <source>Every list received from the receiver is kept, the newest %1, in %2.</source>
        <translation>Każda lista odebrana z odbiornika jest przechowywana, %1 najnowszych, w %2.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open the backup as the list to edit</source>
        <translation>Otwórz kopię zapasową jako listę do edycji</translation>
    </message>
    <message>
        <source>&amp;Compare with open list</source>
        <translation>&amp;Porównaj z otwartą listą</translation>
    </message>
    <message>
        <source>Show what differs between the backup and the open list</source>
        <translation>Pokaż różnice między kopią zapasową a otwartą listą</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiffDialog</name>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiskChangeGuard</name>
    <message>
        <source>File changed on disk</source>
        <translation>Plik zmieniony na dysku</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Wczytaj ponownie</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Nadpisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>"%1" was changed on the disk by another program since this editor opened or saved it.</source>
        <translation>"%1" został zmieniony na dysku przez inny program od czasu, gdy ten edytor go otworzył lub zapisał.</translation>
    </message>
    <message>
        <source>

Reload it (your unsaved changes here are lost), overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Wczytać go ponownie (niezapisane zmiany tutaj zostaną utracone), nadpisać go pokazaną tu listą (tamte zmiany zostaną utracone) czy zapisać pokazaną tu listę pod inną nazwą?</translation>
    </message>
    <message>
        <source>

Reload it, overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Wczytać go ponownie, nadpisać go pokazaną tu listą (tamte zmiany zostaną utracone) czy zapisać pokazaną tu listę pod inną nazwą?</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouriteTableModel</name>
    <message>
        <source>The receiver's service number %1 stands for no service of this list</source>
        <translation>Numer kanału odbiornika %1 nie wskazuje żadnego kanału tej listy</translation>
    </message>
    <message>
        <source>(no such service)</source>
        <translation>(brak takiego kanału)</translation>
    </message>
    <message>
        <source>Row %1 of the service list</source>
        <translation>Wiersz %1 listy kanałów</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Wpis</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Position in the favourite list</source>
        <translation>Pozycja na liście ulubionych</translation>
    </message>
    <message>
        <source>The receiver's service number, as stored</source>
        <translation>Numer kanału odbiornika, tak jak zapisany</translation>
    </message>
    <message>
        <source>The service the entry stands for</source>
        <translation>Kanał, który wskazuje wpis</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouritesView</name>
    <message>
        <source>Add selected servi&amp;ces</source>
        <translation>Dodaj zaznaczone &amp;kanały</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>M&amp;ove up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Ulubione wideo</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Ulubione audio</translation>
    </message>
    <message>
        <source>Group 0 holds video services, group 1 audio services</source>
        <translation>Grupa 0 zawiera kanały wideo, grupa 1 kanały audio</translation>
    </message>
    <message>
        <source>List %1</source>
        <translation>Lista %1</translation>
    </message>
    <message>
        <source>The favourite list; lists 1 to 3 exist only on models 1 and 4</source>
        <translation>Lista ulubionych; listy od 1 do 3 istnieją tylko w modelach 1 i 4</translation>
    </message>
    <message>
        <source>Add the services selected in the video or audio tab after the current entry</source>
        <translation>Dodaj kanały zaznaczone na karcie wideo lub audio za bieżącym wpisem</translation>
    </message>
    <message>
        <source>Remove the selected entries from this list</source>
        <translation>Usuń zaznaczone wpisy z tej listy</translation>
    </message>
    <message>
        <source>Move the selected entries up by one (Ctrl+Up; Ctrl+Home: to the top)</source>
        <translation>Przesuń zaznaczone wpisy o jeden w górę (Ctrl+Góra; Ctrl+Home: na początek)</translation>
    </message>
    <message>
        <source>Move the selected entries down by one (Ctrl+Down; Ctrl+End: to the bottom)</source>
        <translation>Przesuń zaznaczone wpisy o jeden w dół (Ctrl+Dół; Ctrl+End: na koniec)</translation>
    </message>
    <message>
        <source>The entries of the chosen favourite list, in the receiver's order; drag entries to move them</source>
        <translation>Wpisy wybranej listy ulubionych w kolejności odbiornika; przeciągnij wpisy, aby je przesunąć</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>G&amp;rupa:</translation>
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
        <translation>Wyniki kontroli</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Waga</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>What the checks find in the list for the receiver model; double-click to go to the row</source>
        <translation>Co kontrole znajdują na liście dla danego modelu odbiornika; dwuklik przechodzi do wiersza</translation>
    </message>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>Findings: none</source>
        <translation>Wyniki kontroli: brak</translation>
    </message>
    <message>
        <source>Findings: %1, %2</source>
        <translation>Wyniki kontroli: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n ostrzeżenie</numerusform>
            <numerusform>%n ostrzeżenia</numerusform>
            <numerusform>%n ostrzeżeń</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message>
        <source>The video services in the receiver's order; drag rows to move them</source>
        <translation>Kanały wideo w kolejności odbiornika; przeciągnij wiersze, aby je przesunąć</translation>
    </message>
    <message>
        <source>The audio services in the receiver's order; drag rows to move them</source>
        <translation>Kanały audio w kolejności odbiornika; przeciągnij wiersze, aby je przesunąć</translation>
    </message>
    <message>
        <source>Vi&amp;deo</source>
        <translation>&amp;Wideo</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>Favo&amp;urites</source>
        <translation>&amp;Ulubione</translation>
    </message>
    <message>
        <source>&amp;Providers</source>
        <translation>&amp;Dostawcy</translation>
    </message>
    <message>
        <source>&amp;Networks</source>
        <translation>&amp;Sieci</translation>
    </message>
    <message>
        <source>&amp;TS</source>
        <translation>&amp;TS</translation>
    </message>
    <message>
        <source>Antenna&amp;s</source>
        <translation>A&amp;nteny</translation>
    </message>
    <message>
        <source>Receiver sett&amp;ings</source>
        <translation>Ustawienia &amp;odbiornika</translation>
    </message>
    <message>
        <source>Video services</source>
        <translation>Kanały wideo</translation>
    </message>
    <message>
        <source>Audio services</source>
        <translation>Kanały audio</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Listy ulubionych</translation>
    </message>
    <message>
        <source>Providers</source>
        <translation>Dostawcy</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Sieci</translation>
    </message>
    <message>
        <source>Transport streams</source>
        <translation>Strumienie transportowe</translation>
    </message>
    <message>
        <source>Antenna positions</source>
        <translation>Pozycje anten</translation>
    </message>
    <message>
        <source>The receiver's 44 menu settings</source>
        <translation>44 ustawienia menu odbiornika</translation>
    </message>
    <message>
        <source>Services against what the receiver model holds, and the check findings</source>
        <translation>Kanały w porównaniu z pojemnością modelu odbiornika oraz wyniki kontroli</translation>
    </message>
    <message>
        <source>(received list)</source>
        <translation>(odebrana lista)</translation>
    </message>
    <message>
        <source>Video #%1</source>
        <translation>Wideo #%1</translation>
    </message>
    <message>
        <source>Audio #%1</source>
        <translation>Audio #%1</translation>
    </message>
    <message>
        <source>%1, List %2, #%3</source>
        <translation>%1, lista %2, #%3</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Ulubione wideo</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Ulubione audio</translation>
    </message>
    <message>
        <source>Providers, row %1</source>
        <translation>Dostawcy, wiersz %1</translation>
    </message>
    <message>
        <source>Networks, row %1</source>
        <translation>Sieci, wiersz %1</translation>
    </message>
    <message>
        <source>TS, row %1</source>
        <translation>TS, wiersz %1</translation>
    </message>
    <message>
        <source>Antennas, position %1</source>
        <translation>Anteny, pozycja %1</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Ustawienia odbiornika</translation>
    </message>
    <message>
        <source>No list open</source>
        <translation>Brak otwartej listy</translation>
    </message>
    <message>
        <source>model %1: video %2 of %3, audio %4 of %3, %5 of %6 services; %7, %8</source>
        <translation>model %1: wideo %2 z %3, audio %4 z %3, %5 z %6 kanałów; %7, %8</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n błąd</numerusform>
            <numerusform>%n błędy</numerusform>
            <numerusform>%n błędów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n ostrzeżenie</numerusform>
            <numerusform>%n ostrzeżenia</numerusform>
            <numerusform>%n ostrzeżeń</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Delete the selected provider (Del)</source>
        <translation>Usuń zaznaczonego dostawcę (Del)</translation>
    </message>
    <message>
        <source>Delete the selected network (Del)</source>
        <translation>Usuń zaznaczoną sieć (Del)</translation>
    </message>
    <message>
        <source>Delete the selected services (Del)</source>
        <translation>Usuń zaznaczone kanały (Del)</translation>
    </message>
    <message>
        <source>%1[*] - BV3 channel editor</source>
        <translation>%1[*] - Edytor kanałów BV3</translation>
    </message>
    <message>
        <source>BV3 channel editor</source>
        <translation>Edytor kanałów BV3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation>
            <numerusform>Wycięto %n kanał: zaznacz wiersz i wklej, aby go tam przenieść</numerusform>
            <numerusform>Wycięto %n kanały: zaznacz wiersz i wklej, aby je tam przenieść</numerusform>
            <numerusform>Wycięto %n kanałów: zaznacz wiersz i wklej, aby je tam przenieść</numerusform>
        </translation>
    </message>
    <message>
        <source>This column does not sort the list; name, provider, TS and number do</source>
        <translation>Ta kolumna nie sortuje listy; sortują nazwa, dostawca, TS i numer</translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>Brak duplikatów; %n nazwa powtarza się w innych strumieniach transportowych</numerusform>
            <numerusform>Brak duplikatów; %n nazwy powtarzają się w innych strumieniach transportowych</numerusform>
            <numerusform>Brak duplikatów; %n nazw powtarza się w innych strumieniach transportowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation>
            <numerusform>Zaznaczono %n duplikat (pierwszy z każdej grupy zostaje): Delete go usuwa;</numerusform>
            <numerusform>Zaznaczono %n duplikaty (pierwszy z każdej grupy zostaje): Delete je usuwa;</numerusform>
            <numerusform>Zaznaczono %n duplikatów (pierwszy z każdej grupy zostaje): Delete je usuwa;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>%n nazwa powtarza się w innych strumieniach transportowych</numerusform>
            <numerusform>%n nazwy powtarzają się w innych strumieniach transportowych</numerusform>
            <numerusform>%n nazw powtarza się w innych strumieniach transportowych</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Cannot open "%1":
%2</source>
        <translation>Nie można otworzyć "%1":
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The stored receiver settings were out of range:
%1</source>
        <translation>Zapisane ustawienia odbiornika były poza zakresem:
%1</translation>
    </message>
    <message>
        <source>

Open it anyway?</source>
        <translation>

Otworzyć mimo to?</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Otwarto %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Channel list (*.qnf);;Compressed channel list (*.v3q)</source>
        <translation>Lista kanałów (*.qnf);;Skompresowana lista kanałów (*.v3q)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>The list was not saved:
%1</source>
        <translation>Lista nie została zapisana:
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Open channel list</source>
        <translation>Otwórz listę kanałów</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;Channel list text (*.qnf);;Receiver images (*.raw);;All files (*)</source>
        <translation>Listy kanałów (*.qnf *.v3q *.fast *.raw);;Lista kanałów jako tekst (*.qnf);;Obrazy odbiornika (*.raw);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Eksportuj do CSV</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Eksportuj do HTML</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Strona HTML (*.html)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open a channel list, a compressed list or a receiver image</source>
        <translation>Otwórz listę kanałów, listę skompresowaną lub obraz odbiornika</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save the list (the previous file is kept as .bak)</source>
        <translation>Zapisz listę (poprzedni plik zostaje zachowany jako .bak)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the list under another name, as text or compressed</source>
        <translation>Zapisz listę pod inną nazwą, jako tekst lub skompresowaną</translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation>Eksportuj do &amp;CSV...</translation>
    </message>
    <message>
        <source>Write the services as a table for a spreadsheet</source>
        <translation>Zapisz kanały jako tabelę dla arkusza kalkulacyjnego</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Eksportuj do &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a printable list of the services</source>
        <translation>Zapisz listę kanałów do wydruku</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print the list of services</source>
        <translation>Drukuj listę kanałów</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Close the editor (asks about unsaved changes)</source>
        <translation>Zamknij edytor (pyta o niezapisane zmiany)</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Odbierz</translation>
    </message>
    <message>
        <source>Read the list from the receiver over the serial line</source>
        <translation>Odczytaj listę z odbiornika przez łącze szeregowe</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>Check the list, build the download image and send it to the receiver</source>
        <translation>Sprawdź listę, zbuduj obraz do pobrania i wyślij go do odbiornika</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>Port, rate, header ID, encoder, and the model and variant new lists start with</source>
        <translation>Port, szybkość, ID nagłówka, koder oraz model i wariant, od których zaczynają nowe listy</translation>
    </message>
    <message>
        <source>&amp;Model and variant of this list...</source>
        <translation>&amp;Model i wariant tej listy...</translation>
    </message>
    <message>
        <source>The receiver model the open list is checked against and sent to, and its configuration variant</source>
        <translation>Model odbiornika, względem którego otwarta lista jest sprawdzana i do którego jest wysyłana, oraz jego wariant konfiguracji</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Do the undone change again</source>
        <translation>Wykonaj ponownie cofniętą zmianę</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>Mark the selected services to move them (paste puts them at the selected row)</source>
        <translation>Oznacz zaznaczone kanały do przeniesienia (wklejenie umieszcza je w zaznaczonym wierszu)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>W&amp;klej</translation>
    </message>
    <message>
        <source>Move the cut services to the selected row</source>
        <translation>Przenieś wycięte kanały do zaznaczonego wiersza</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete the selected services</source>
        <translation>Usuń zaznaczone kanały</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>Rename the current service in place</source>
        <translation>Zmień nazwę bieżącego kanału w miejscu</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move the selected services up by one</source>
        <translation>Przesuń zaznaczone kanały o jeden w górę</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>Move the selected services down by one</source>
        <translation>Przesuń zaznaczone kanały o jeden w dół</translation>
    </message>
    <message>
        <source>Move to t&amp;op</source>
        <translation>Na począ&amp;tek</translation>
    </message>
    <message>
        <source>Move the selected services to the top of the list</source>
        <translation>Przenieś zaznaczone kanały na początek listy</translation>
    </message>
    <message>
        <source>Move to &amp;bottom</source>
        <translation>Na kon&amp;iec</translation>
    </message>
    <message>
        <source>Move the selected services to the bottom of the list</source>
        <translation>Przenieś zaznaczone kanały na koniec listy</translation>
    </message>
    <message>
        <source>Renu&amp;mber</source>
        <translation>Przenu&amp;meruj</translation>
    </message>
    <message>
        <source>Number the services of this tab 1, 2, 3... in their order</source>
        <translation>Ponumeruj kanały tej karty 1, 2, 3... w ich kolejności</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>Show only the services whose name, provider or TS holds a text</source>
        <translation>Pokaż tylko kanały, których nazwa, dostawca lub TS zawiera tekst</translation>
    </message>
    <message>
        <source>Select d&amp;uplicates</source>
        <translation>Zaznacz dup&amp;likaty</translation>
    </message>
    <message>
        <source>Select every service that repeats an earlier one (same kind, service words and TS)</source>
        <translation>Zaznacz każdy kanał, który powtarza wcześniejszy (ten sam rodzaj, słowa kanału i TS)</translation>
    </message>
    <message>
        <source>Reorder like a re&amp;ference...</source>
        <translation>Uporządkuj &amp;jak wzorzec...</translation>
    </message>
    <message>
        <source>Order the services like another list (after a rescan)</source>
        <translation>Uporządkuj kanały jak na innej liście (po ponownym skanowaniu)</translation>
    </message>
    <message>
        <source>Add pro&amp;vider...</source>
        <translation>Dod&amp;aj dostawcę...</translation>
    </message>
    <message>
        <source>Add a provider at the end of the provider table</source>
        <translation>Dodaj dostawcę na końcu tabeli dostawców</translation>
    </message>
    <message>
        <source>Delete provider...</source>
        <translation>Usuń dostawcę...</translation>
    </message>
    <message>
        <source>Delete the selected provider, handing its services to another</source>
        <translation>Usuń zaznaczonego dostawcę, przekazując jego kanały innemu</translation>
    </message>
    <message>
        <source>Delete network...</source>
        <translation>Usuń sieć...</translation>
    </message>
    <message>
        <source>Delete the selected network, handing its transport streams to another</source>
        <translation>Usuń zaznaczoną sieć, przekazując jej strumienie transportowe innej</translation>
    </message>
    <message>
        <source>Set provider of the se&amp;lection...</source>
        <translation>Ustaw d&amp;ostawcę zaznaczonych...</translation>
    </message>
    <message>
        <source>Give every selected service one provider, chosen by name</source>
        <translation>Przypisz wszystkim zaznaczonym kanałom jednego dostawcę, wybranego po nazwie</translation>
    </message>
    <message>
        <source>Set TS of the select&amp;ion...</source>
        <translation>Ustaw T&amp;S zaznaczonych...</translation>
    </message>
    <message>
        <source>Put every selected service on one transport stream, chosen by name</source>
        <translation>Przypisz wszystkie zaznaczone kanały do jednego strumienia transportowego, wybranego po nazwie</translation>
    </message>
    <message>
        <source>Show ra&amp;w columns</source>
        <translation>Pokaż &amp;surowe kolumny</translation>
    </message>
    <message>
        <source>Show the raw service words and bytes</source>
        <translation>Pokaż surowe słowa i bajty kanałów</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Następna karta</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Poprzednia karta</translation>
    </message>
    <message>
        <source>Find: name, provider or TS</source>
        <translation>Znajdź: nazwa, dostawca lub TS</translation>
    </message>
    <message>
        <source>Shows only the services that hold this text; the order stays the receiver's (Ctrl+F)</source>
        <translation>Pokazuje tylko kanały zawierające ten tekst; kolejność pozostaje kolejnością odbiornika (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ostatnio otwie&amp;rane</translation>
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
        <translation>So&amp;rtuj według</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numer kanału</translation>
    </message>
    <message>
        <source>Sort the selected services (or the whole tab) by %1; equal ones keep their order</source>
        <translation>Sortuj zaznaczone kanały (lub całą kartę) według: %1; równe zachowują kolejność</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Findings panel</source>
        <translation>Panel &amp;wyników kontroli</translation>
    </message>
    <message>
        <source>Show or hide the findings of the checks</source>
        <translation>Pokaż lub ukryj wyniki kontroli</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Główny pasek narzędzi</translation>
    </message>
    <message>
        <source>The open list stays on model %1; Receiver &gt; Model and variant of this list changes it</source>
        <translation>Otwarta lista pozostaje przy modelu %1; zmienia to Odbiornik &gt; Model i wariant tej listy</translation>
    </message>
    <message>
        <source>Model and variant</source>
        <translation>Model i wariant</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Nie można utworzyć folderu tymczasowego: %1</translation>
    </message>
    <message>
        <source>Nothing was received</source>
        <translation>Nic nie odebrano</translation>
    </message>
    <message>
        <source>The received image cannot be read:
%1</source>
        <translation>Nie można odczytać odebranego obrazu:
%1</translation>
    </message>
    <message>
        <source>Received the list from the receiver</source>
        <translation>Odebrano listę z odbiornika</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>The list cannot be sent while an error stands:
%1</source>
        <translation>Nie można wysłać listy, dopóki występuje błąd:
%1</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation>
            <numerusform>Lista zawiera %n ostrzeżenie:

%1</numerusform>
            <numerusform>Lista zawiera %n ostrzeżenia:

%1</numerusform>
            <numerusform>Lista zawiera %n ostrzeżeń:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more (see the Findings panel)</source>
        <translation>
... i %1 więcej (zobacz panel wyników kontroli)</translation>
    </message>
    <message>
        <source>

Send it to the receiver as it is?</source>
        <translation>

Wysłać ją do odbiornika w obecnej postaci?</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Nie wysłano</translation>
    </message>
    <message>
        <source>The download image was not built:
%1</source>
        <translation>Nie zbudowano obrazu do pobrania:
%1</translation>
    </message>
    <message>
        <source>Sent the list to the receiver</source>
        <translation>Wysłano listę do odbiornika</translation>
    </message>
    <message>
        <source>The list was not sent</source>
        <translation>Lista nie została wysłana</translation>
    </message>
    <message>
        <source>Reference list</source>
        <translation>Lista wzorcowa</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Listy kanałów (*.qnf *.v3q *.fast *.raw);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Uporządkuj jak wzorzec</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>The recovery copy cannot be restored:
%1</source>
        <translation>Nie można przywrócić kopii odzyskiwania:
%1</translation>
    </message>
    <message>
        <source>Restored the unsaved changes; save the list to keep them</source>
        <translation>Przywrócono niezapisane zmiany; zapisz listę, aby je zachować</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>Wczytano ponownie %1</translation>
    </message>
    <message>
        <source>Add provider</source>
        <translation>Dodaj dostawcę</translation>
    </message>
    <message>
        <source>Name of the new provider:</source>
        <translation>Nazwa nowego dostawcy:</translation>
    </message>
    <message>
        <source>Delete provider</source>
        <translation>Usuń dostawcę</translation>
    </message>
    <message>
        <source>Delete network</source>
        <translation>Usuń sieć</translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" jest jedyny, a odwołuje się do niego %n kanał: brak innego, który mógłby go przejąć.</numerusform>
            <numerusform>"%1" jest jedyny, a odwołują się do niego %n kanały: brak innego, który mógłby je przejąć.</numerusform>
            <numerusform>"%1" jest jedyny, a odwołuje się do niego %n kanałów: brak innego, który mógłby je przejąć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" jest jedyna, a odwołuje się do niej %n strumień transportowy: brak innej, która mogłaby go przejąć.</numerusform>
            <numerusform>"%1" jest jedyna, a odwołują się do niej %n strumienie transportowe: brak innej, która mogłaby je przejąć.</numerusform>
            <numerusform>"%1" jest jedyna, a odwołuje się do niej %n strumieni transportowych: brak innej, która mogłaby je przejąć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider "%1"? %n service(s) name it; which provider takes them over?</source>
        <translation>
            <numerusform>Usunąć dostawcę "%1"? Wskazuje go %n kanał; który dostawca ma go przejąć?</numerusform>
            <numerusform>Usunąć dostawcę "%1"? Wskazują go %n kanały; który dostawca ma je przejąć?</numerusform>
            <numerusform>Usunąć dostawcę "%1"? Wskazuje go %n kanałów; który dostawca ma je przejąć?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network "%1"? %n transport stream(s) on it; which network takes them over?</source>
        <translation>
            <numerusform>Usunąć sieć "%1"? Należy do niej %n strumień transportowy; która sieć ma go przejąć?</numerusform>
            <numerusform>Usunąć sieć "%1"? Należą do niej %n strumienie transportowe; która sieć ma je przejąć?</numerusform>
            <numerusform>Usunąć sieć "%1"? Należy do niej %n strumieni transportowych; która sieć ma je przejąć?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the provider "%1"? No service names it.</source>
        <translation>Usunąć dostawcę "%1"? Nie wskazuje go żaden kanał.</translation>
    </message>
    <message>
        <source>Delete the network "%1"? No transport stream is on it.</source>
        <translation>Usunąć sieć "%1"? Nie należy do niej żaden strumień transportowy.</translation>
    </message>
    <message>
        <source>Set provider</source>
        <translation>Ustaw dostawcę</translation>
    </message>
    <message>
        <source>Set TS</source>
        <translation>Ustaw TS</translation>
    </message>
    <message>
        <source>The list has no providers.</source>
        <translation>Lista nie ma dostawców.</translation>
    </message>
    <message>
        <source>The list has no transport streams.</source>
        <translation>Lista nie ma strumieni transportowych.</translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation>
            <numerusform>Dostawca %n zaznaczonego kanału:</numerusform>
            <numerusform>Dostawca %n zaznaczonych kanałów:</numerusform>
            <numerusform>Dostawca %n zaznaczonych kanałów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation>
            <numerusform>Strumień transportowy %n zaznaczonego kanału:</numerusform>
            <numerusform>Strumień transportowy %n zaznaczonych kanałów:</numerusform>
            <numerusform>Strumień transportowy %n zaznaczonych kanałów:</numerusform>
        </translation>
    </message>
    <message>
        <source>Add favourites</source>
        <translation>Dodaj ulubione</translation>
    </message>
    <message>
        <source>Select the services to add in the %1 tab first.</source>
        <translation>Najpierw zaznacz na karcie %1 kanały do dodania.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Parts of the list</source>
        <translation>Części listy</translation>
    </message>
    <message>
        <source>Entries of the favourite list</source>
        <translation>Wpisy listy ulubionych</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Wyniki kontroli</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Counts and findings</source>
        <translation>Liczby i wyniki kontroli</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Add to &amp;favourites</source>
        <translation>Dodaj do ulu&amp;bionych</translation>
    </message>
    <message>
        <source>Favourite list &amp;%1</source>
        <translation>Lista ulubionych &amp;%1</translation>
    </message>
</context>
<context>
    <name>bv3::editor::MenuSettingsForm</name>
    <message>
        <source>Value 5: the receiver's time of day (stored as hours x 100 + minutes)</source>
        <translation>Wartość 5: godzina w odbiorniku (zapisana jako godziny x 100 + minuty)</translation>
    </message>
    <message>
        <source>Value &amp;5 (time):</source>
        <translation>Wartość &amp;5 (godzina):</translation>
    </message>
    <message>
        <source>Receiver setting %1 (%2..%3)</source>
        <translation>Ustawienie odbiornika %1 (%2..%3)</translation>
    </message>
    <message>
        <source>Value %1:</source>
        <translation>Wartość %1:</translation>
    </message>
    <message>
        <source>Value 5 holds %1, which is no time of day; setting a time replaces it</source>
        <translation>Wartość 5 zawiera %1, co nie jest godziną; ustawienie godziny ją zastąpi</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ReorderDialog</name>
    <message>
        <source>&amp;Remove the services the reference does not have</source>
        <translation>&amp;Usuń kanały, których nie ma we wzorcu</translation>
    </message>
    <message>
        <source>&amp;Carry the reference's favourites over</source>
        <translation>&amp;Przenieś ulubione ze wzorca</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Uporządkuj jak wzorzec</translation>
    </message>
    <message>
        <source>The services are put into the order of "%1". They are matched by kind, name and transport stream; a renamed service by its service numbers and transport stream.</source>
        <translation>Kanały zostaną ustawione w kolejności z "%1". Są dopasowywane według rodzaju, nazwy i strumienia transportowego; kanał o zmienionej nazwie według numerów kanału i strumienia transportowego.</translation>
    </message>
    <message>
        <source>Unticked, they are kept after the matched ones</source>
        <translation>Gdy odznaczone, są zachowywane za dopasowanymi</translation>
    </message>
    <message>
        <source>This list's favourite lists become the reference's, entry by entry where the entry's service matched; the others are left out</source>
        <translation>Listy ulubionych tej listy stają się listami wzorca, wpis po wpisie tam, gdzie kanał wpisu został dopasowany; pozostałe są pomijane</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Uporządkuj</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SendPreviewDialog</name>
    <message>
        <source>&amp;Verify after sending (receive the list again and compare)</source>
        <translation>&amp;Sprawdź po wysłaniu (odbierz listę ponownie i porównaj)</translation>
    </message>
    <message>
        <source>Send to the receiver</source>
        <translation>Wyślij do odbiornika</translation>
    </message>
    <message>
        <source>After the download, receive the list from the receiver again and show whether it holds exactly this list</source>
        <translation>Po pobraniu odbierz listę z odbiornika ponownie i pokaż, czy zawiera dokładnie tę listę</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>What the send changes</source>
        <translation>Co zmieni wysłanie</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ServiceTableModel</name>
    <message>
        <source>Fav</source>
        <translation>Ul.</translation>
    </message>
    <message>
        <source>The favourite lists of this group that hold the service (the lists of the Favourites tab)</source>
        <translation>Listy ulubionych tej grupy, które zawierają kanał (listy z karty Ulubione)</translation>
    </message>
    <message>
        <source>Position in the receiver's list</source>
        <translation>Pozycja na liście odbiornika</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SettingsDialog</name>
    <message>
        <source>&amp;Keep favourite entries as they are</source>
        <translation>&amp;Zachowaj wpisy ulubionych bez zmian</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Ustawienia odbiornika</translation>
    </message>
    <message>
        <source>The serial port the receiver is connected to: Com1..Com4 or a device</source>
        <translation>Port szeregowy, do którego podłączony jest odbiornik: Com1..Com4 lub urządzenie</translation>
    </message>
    <message>
        <source>The line rate the receiver is set to</source>
        <translation>Szybkość transmisji ustawiona w odbiorniku</translation>
    </message>
    <message>
        <source>The receiver model (0..5): decides capacities and how channel numbers are kept</source>
        <translation>Model odbiornika (0..5): określa pojemności i sposób przechowywania numerów kanałów</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>Wariant konfiguracji obszaru ustawień odbiornika</translation>
    </message>
    <message>
        <source>The header ID written into the download image (decimal or 0x-hex)</source>
        <translation>ID nagłówka zapisywany w obrazie do pobrania (dziesiętnie lub 0x-hex)</translation>
    </message>
    <message>
        <source>The encoder library that builds the download image</source>
        <translation>Biblioteka kodera, która buduje obraz do pobrania</translation>
    </message>
    <message>
        <source>Off (the default): a renumbering, sort, move or delete rewrites the favourite entries so that each keeps naming its service.
On: the entries stay as they are, and the findings show each one that now names another service.</source>
        <translation>Wyłączone (domyślnie): przenumerowanie, sortowanie, przeniesienie lub usunięcie przepisuje wpisy ulubionych tak, by każdy nadal wskazywał swój kanał.
Włączone: wpisy pozostają bez zmian, a wyniki kontroli pokazują każdy, który wskazuje teraz inny kanał.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Choose the encoder library</source>
        <translation>Wybierz bibliotekę kodera</translation>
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
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Wariant:</translation>
    </message>
    <message>
        <source>&amp;Header ID:</source>
        <translation>&amp;ID nagłówka:</translation>
    </message>
    <message>
        <source>&amp;Encoder:</source>
        <translation>&amp;Koder:</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Ulubione:</translation>
    </message>
    <message>
        <source>The header ID "%1" is not a 32-bit number (decimal or 0x-hex).</source>
        <translation>ID nagłówka "%1" nie jest liczbą 32-bitową (dziesiętnie lub 0x-hex).</translation>
    </message>
    <message>
        <source>Choose the serial port the receiver is connected to.</source>
        <translation>Wybierz port szeregowy, do którego podłączony jest odbiornik.</translation>
    </message>
    <message>
        <source>Encoder library</source>
        <translation>Biblioteka kodera</translation>
    </message>
    <message>
        <source>Libraries (*.so *.dll);;All files (*)</source>
        <translation>Biblioteki (*.so *.dll);;Wszystkie pliki (*)</translation>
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
        <translation>&amp;Większy tekst</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>&amp;Mniejszy tekst</translation>
    </message>
    <message>
        <source>N&amp;ormal text</source>
        <translation>&amp;Normalny tekst</translation>
    </message>
</context>
</TS>
