<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 %2 is out of range; using %3</source>
        <translation>%1 %2 aralık dışında; %3 kullanılıyor</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>baud hızı</translation>
    </message>
    <message>
        <source>model</source>
        <translation>model</translation>
    </message>
    <message>
        <source>variant</source>
        <translation>varyant</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Language (at the next start)</source>
        <translation>D&amp;il (bir sonraki başlatmada)</translation>
    </message>
    <message>
        <source>The editor speaks this language from its next start</source>
        <translation>Düzenleyici bir sonraki başlatmadan itibaren bu dili kullanır</translation>
    </message>
    <message>
        <source>The language changes when the editor starts again</source>
        <translation>Dil, düzenleyici yeniden başlatıldığında değişir</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Sistemdeki gibi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>video</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>radyo</translation>
    </message>
    <message>
        <source>In %1 favourite list %2</source>
        <translation>%1 favori listesi %2 içinde</translation>
    </message>
    <message>
        <source>In %1 favourite lists %2 and %3</source>
        <translation>%1 favori listeleri %2 ve %3 içinde</translation>
    </message>
    <message>
        <source>Com&amp;pare with...</source>
        <translation>&amp;Karşılaştır...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Yedekler...</translation>
    </message>
    <message>
        <source>Show what differs between the open list and another list or a backup</source>
        <translation>Açık liste ile başka bir liste veya yedek arasındaki farkları göster</translation>
    </message>
    <message>
        <source>The lists received from the receiver, kept automatically</source>
        <translation>Alıcıdan alınan, otomatik olarak saklanan listeler</translation>
    </message>
    <message>
        <source>The received list is kept in %1</source>
        <translation>Alınan liste şuraya kaydedildi: %1</translation>
    </message>
    <message>
        <source>The received list could not be kept: %1</source>
        <translation>Alınan liste saklanamadı: %1</translation>
    </message>
    <message>
        <source>The receiver already holds this list, as far as %1 tells.</source>
        <translation>Alıcıda bu liste zaten var (dayanak: %1).</translation>
    </message>
    <message>
        <source>What the send will change on the receiver, against %1: %2.</source>
        <translation>Gönderimin alıcıda değiştireceği (karşılaştırılan: %1): %2.</translation>
    </message>
    <message>
        <source>What the receiver holds is not known (no list received from a model %1 receiver in this session or a backup): the whole list will replace it.</source>
        <translation>Alıcıda ne olduğu bilinmiyor (bu oturumda model %1 bir alıcıdan liste alınmadı ve yedek yok): listenin tamamı onun yerine geçecek.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Geçici klasör oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>The list was sent. To verify it, start the upload on the receiver (STB to PC) now.</source>
        <translation>Liste gönderildi. Doğrulamak için şimdi alıcıda yüklemeyi (STB'den PC'ye) başlatın.</translation>
    </message>
    <message>
        <source>The list was sent but not verified: %1</source>
        <translation>Liste gönderildi ancak doğrulanmadı: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
    <message>
        <source>The receiver holds exactly this list.</source>
        <translation>Alıcıda tam olarak bu liste var.</translation>
    </message>
    <message>
        <source>The receiver does not hold the list you sent: %1.</source>
        <translation>Alıcıda gönderdiğiniz liste yok: %1.</translation>
    </message>
    <message>
        <source>The list received back cannot be read:
%1</source>
        <translation>Geri alınan liste okunamıyor:
%1</translation>
    </message>
    <message>
        <source>Compare with a backup</source>
        <translation>Bir yedekle karşılaştır</translation>
    </message>
    <message>
        <source>The open list is the same as the backup %1.</source>
        <translation>Açık liste %1 yedeği ile aynı.</translation>
    </message>
    <message>
        <source>From the backup %1 to the open list: %2.</source>
        <translation>%1 yedeğinden açık listeye: %2.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Open a list first.</source>
        <translation>Önce bir liste açın.</translation>
    </message>
    <message>
        <source>Compare the open list with</source>
        <translation>Açık listeyi şununla karşılaştır</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Kanal listeleri (*.qnf *.v3q *.fast *.raw);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>The open list and %1 are the same.</source>
        <translation>Açık liste ile %1 aynı.</translation>
    </message>
    <message>
        <source>From the open list to %1: %2.</source>
        <translation>Açık liste → %1: %2.</translation>
    </message>
    <message>
        <source>Video services (%1)</source>
        <translation>TV kanalları (%1)</translation>
    </message>
    <message>
        <source>Audio services (%1)</source>
        <translation>Radyo kanalları (%1)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>%1: the port %2 could not be opened</source>
        <translation>%1: %2 bağlantı noktası açılamadı</translation>
    </message>
    <message>
        <source>%1: the port could not be opened.

%2</source>
        <translation>%1: bağlantı noktası açılamadı.

%2</translation>
    </message>
    <message>
        <source>%1: the transfer failed</source>
        <translation>%1: aktarım başarısız oldu</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: iptal edildi</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation>
            <numerusform>%n kanal referansla eşleşti</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 renamed, matched by their numbers)</source>
        <translation> (%1 tanesi yeniden adlandırılmış, numaralarıyla eşleştirildi)</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation>
            <numerusform>Referansta olmayan %n kanal kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation>
            <numerusform>Referansta olmayan %n kanal, eşleşenlerin arkasında tutuldu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation>
            <numerusform>Referanstaki %n kanal bu listede yok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation>
            <numerusform>%n kanal numarası referanstan alındı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation>
            <numerusform>Favoriler: %n giriş aktarıldı, %1 giriş dışarıda bırakıldı (kanalları eşleşmedi).</numerusform>
        </translation>
    </message>
    <message>
        <source>(row %1: none)</source>
        <translation>(satır %1: yok)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>; click to set or clear</source>
        <translation>; ayarlamak veya temizlemek için tıklayın</translation>
    </message>
    <message>
        <source>; F2 or double-click to change</source>
        <translation>; değiştirmek için F2 veya çift tıklama</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>The provider's row, as services refer to it</source>
        <translation>Sağlayıcının satırı (kanallar buna başvurur)</translation>
    </message>
    <message>
        <source>How many services name this provider</source>
        <translation>Bu sağlayıcıyı kullanan kanal sayısı</translation>
    </message>
    <message>
        <source>The network's row, as transport streams refer to it</source>
        <translation>Ağın satırı (transponderler buna başvurur)</translation>
    </message>
    <message>
        <source>The transport stream's row, as services refer to it</source>
        <translation>Transponderin satırı (kanallar buna başvurur)</translation>
    </message>
    <message>
        <source>How many services are on this transport stream</source>
        <translation>Bu transponderdeki kanal sayısı</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>The antenna position 0..15</source>
        <translation>Anten konumu 0..15</translation>
    </message>
    <message>
        <source>it is larger than any list</source>
        <translation>her listeden büyük</translation>
    </message>
    <message>
        <source>the list from the file "%1"</source>
        <translation>"%1" dosyasındaki liste</translation>
    </message>
    <message>
        <source>the list read from the receiver image "%1"</source>
        <translation>"%1" alıcı görüntüsünden okunan liste</translation>
    </message>
    <message>
        <source>the list received from the receiver on %1</source>
        <translation>%1 tarihinde alıcıdan alınan liste</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>yeni bir liste</translation>
    </message>
    <message>
        <source>The recovery copy was not written: %1</source>
        <translation>Kurtarma kopyası yazılamadı: %1</translation>
    </message>
    <message>
        <source>The editor did not end cleanly last time (it crashed or was stopped).</source>
        <translation>Düzenleyici geçen sefer düzgün kapanmadı (çöktü veya durduruldu).</translation>
    </message>
    <message>
        <source>

It left a recovery copy that cannot be read:
%1
(%2)</source>
        <translation>

Okunamayan bir kurtarma kopyası bıraktı:
%1
(%2)</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 değişiklik</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 değişiklik</translation>
    </message>
    <message>
        <source>

It left a recovery copy of %1 with unsaved changes (%2), written at %3.

Restore it? The list opens as unsaved; save it to keep it.</source>
        <translation>

%1 için kaydedilmemiş değişiklikler (%2) içeren bir kurtarma kopyası bıraktı, yazılma zamanı: %3.

Geri yüklensin mi? Liste kaydedilmemiş olarak açılır; korumak için kaydedin.</translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikleri geri yükle</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri yükle</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Yok say</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Sonra</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>The channel list "%1" has changes that are not saved.
Save them first?</source>
        <translation>"%1" kanal listesinde kaydedilmemiş değişiklikler var.
Önce kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Open receiver image</source>
        <translation>Alıcı görüntüsünü aç</translation>
    </message>
    <message>
        <source>"%1" is a receiver memory image. It does not say which receiver it comes from: choose the model and the configuration variant.</source>
        <translation>"%1" bir alıcı bellek görüntüsü. Hangi alıcıdan geldiğini belirtmiyor: modeli ve yapılandırma varyantını seçin.</translation>
    </message>
    <message>
        <source>Model and variant of this list</source>
        <translation>Bu listenin modeli ve varyantı</translation>
    </message>
    <message>
        <source>The receiver model "%1" is checked against and sent to, and the configuration variant of its download image. The settings give only what new lists start with.</source>
        <translation>Denetim ve gönderim "%1" alıcı modeline göre yapılır; indirme görüntüsünün yapılandırma varyantı da buradan gelir. Ayarlar yalnızca yeni listelerin başlangıç değerlerini belirler.</translation>
    </message>
    <message>
        <source>The receiver model (0..5)</source>
        <translation>Alıcı modeli (0..5)</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>Alıcının ayar alanının yapılandırma varyantı</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Varyant:</translation>
    </message>
</context>
<context>
    <name>ReceiverBackups</name>
    <message>
        <source>the list sent at %1</source>
        <translation>%1 tarihinde gönderilen liste</translation>
    </message>
    <message>
        <source>the list received at %1</source>
        <translation>%1 tarihinde alınan liste</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>%1 yedeği</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Word A</source>
        <translation>Sözcük A</translation>
    </message>
    <message>
        <source>Service word A: a receiver value, carried through unchanged</source>
        <translation>Kanal sözcüğü A: alıcıya ait bir değer, değiştirilmeden aktarılır</translation>
    </message>
    <message>
        <source>Word B</source>
        <translation>Sözcük B</translation>
    </message>
    <message>
        <source>Service word B: a receiver value, carried through unchanged</source>
        <translation>Kanal sözcüğü B: alıcıya ait bir değer, değiştirilmeden aktarılır</translation>
    </message>
    <message>
        <source>Word C</source>
        <translation>Sözcük C</translation>
    </message>
    <message>
        <source>Service word C: a receiver value, carried through unchanged</source>
        <translation>Kanal sözcüğü C: alıcıya ait bir değer, değiştirilmeden aktarılır</translation>
    </message>
    <message>
        <source>Word D</source>
        <translation>Sözcük D</translation>
    </message>
    <message>
        <source>Service word D: a receiver value, carried through unchanged</source>
        <translation>Kanal sözcüğü D: alıcıya ait bir değer, değiştirilmeden aktarılır</translation>
    </message>
    <message>
        <source>Word G</source>
        <translation>Sözcük G</translation>
    </message>
    <message>
        <source>Service word G: a receiver value, carried through unchanged</source>
        <translation>Kanal sözcüğü G: alıcıya ait bir değer, değiştirilmeden aktarılır</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>The service's 0..15 value: the high four bits of its flag byte</source>
        <translation>Kanalın 0..15 değeri: bayrak baytının yüksek dört biti</translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation>Bayrak 3</translation>
    </message>
    <message>
        <source>Bit 3 of the service's flag byte</source>
        <translation>Kanalın bayrak baytının 3. biti</translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation>Bayrak 1</translation>
    </message>
    <message>
        <source>Bit 1 of the service's flag byte</source>
        <translation>Kanalın bayrak baytının 1. biti</translation>
    </message>
    <message>
        <source>Flag 0</source>
        <translation>Bayrak 0</translation>
    </message>
    <message>
        <source>Bit 0 of the service's flag byte</source>
        <translation>Kanalın bayrak baytının 0. biti</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>The transport stream the service belongs to</source>
        <translation>Kanalın ait olduğu transponder</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>The service's provider</source>
        <translation>Kanalın sağlayıcısı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>The service's name; the receiver keeps 19 characters (29 on model 2)</source>
        <translation>Kanalın adı; alıcı 19 karakter saklar (model 2'de 29)</translation>
    </message>
    <message>
        <source>Ch.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>The service's number in its list (blank: none); models 3, 4 and 5 place the service in its list by it</source>
        <translation>Kanalın listesindeki numarası (boş: yok); model 3, 4 ve 5 kanalı listesinde buna göre yerleştirir</translation>
    </message>
    <message>
        <source>Word E</source>
        <translation>Sözcük E</translation>
    </message>
    <message>
        <source>Service word E: read from receiver images only, written as 0x2000</source>
        <translation>Kanal sözcüğü E: yalnızca alıcı görüntülerinden okunur, 0x2000 olarak yazılır</translation>
    </message>
    <message>
        <source>Word F</source>
        <translation>Sözcük F</translation>
    </message>
    <message>
        <source>Service word F: read from receiver images only, written as 0x2000</source>
        <translation>Kanal sözcüğü F: yalnızca alıcı görüntülerinden okunur, 0x2000 olarak yazılır</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Bayrak 2</translation>
    </message>
    <message>
        <source>Bit 2 of the flag byte: read from receiver images, always set when written</source>
        <translation>Bayrak baytının 2. biti: alıcı görüntülerinden okunur, yazılırken her zaman ayarlanır</translation>
    </message>
    <message>
        <source>Byte A</source>
        <translation>Bayt A</translation>
    </message>
    <message>
        <source>Service byte A: read from receiver images only, written as 0xFF</source>
        <translation>Kanal baytı A: yalnızca alıcı görüntülerinden okunur, 0xFF olarak yazılır</translation>
    </message>
    <message>
        <source>Byte B</source>
        <translation>Bayt B</translation>
    </message>
    <message>
        <source>Service byte B: read from receiver images only, written as 0xFF</source>
        <translation>Kanal baytı B: yalnızca alıcı görüntülerinden okunur, 0xFF olarak yazılır</translation>
    </message>
    <message>
        <source>TS word C: a receiver value (first column of the TS line)</source>
        <translation>TS sözcüğü C: alıcıya ait bir değer (TS satırının ilk sütunu)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>The network the transport stream belongs to</source>
        <translation>Transponderin ait olduğu ağ</translation>
    </message>
    <message>
        <source>Long A</source>
        <translation>Uzun A</translation>
    </message>
    <message>
        <source>TS number A: a receiver value</source>
        <translation>TS sayısı A: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>Long B</source>
        <translation>Uzun B</translation>
    </message>
    <message>
        <source>TS number B: a receiver value</source>
        <translation>TS sayısı B: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>TS byte A: a receiver value</source>
        <translation>TS baytı A: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>TS byte B: a receiver value</source>
        <translation>TS baytı B: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>TS word A: a receiver value</source>
        <translation>TS sözcüğü A: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>TS word B: a receiver value</source>
        <translation>TS sözcüğü B: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>TS word D: read from and written to receiver images; not in the text</source>
        <translation>TS sözcüğü D: alıcı görüntülerinden okunur ve onlara yazılır; metinde yer almaz</translation>
    </message>
    <message>
        <source>TS word E: read from and written to receiver images; not in the text</source>
        <translation>TS sözcüğü E: alıcı görüntülerinden okunur ve onlara yazılır; metinde yer almaz</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Uzun</translation>
    </message>
    <message>
        <source>Antenna number: a receiver value (blank: never set, all ones)</source>
        <translation>Anten numarası: alıcıya ait bir değer (boş: hiç ayarlanmamış, tüm bitler 1)</translation>
    </message>
    <message>
        <source>Antenna word A: a receiver value</source>
        <translation>Anten sözcüğü A: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>Antenna word B: a receiver value</source>
        <translation>Anten sözcüğü B: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>Antenna byte A: a receiver value</source>
        <translation>Anten baytı A: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>Antenna byte B: a receiver value</source>
        <translation>Anten baytı B: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>Byte C</source>
        <translation>Bayt C</translation>
    </message>
    <message>
        <source>Antenna byte C: a receiver value</source>
        <translation>Anten baytı C: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>Byte D</source>
        <translation>Bayt D</translation>
    </message>
    <message>
        <source>Antenna byte D: a receiver value</source>
        <translation>Anten baytı D: alıcıya ait bir değer</translation>
    </message>
    <message>
        <source>The antenna's name</source>
        <translation>Antenin adı</translation>
    </message>
    <message>
        <source>The provider's name; the receiver keeps 19 characters</source>
        <translation>Sağlayıcının adı; alıcı 19 karakter saklar</translation>
    </message>
    <message>
        <source>The network's name; the receiver keeps 19 characters</source>
        <translation>Ağın adı; alıcı 19 karakter saklar</translation>
    </message>
    <message>
        <source>Network word A: travels between receiver images only</source>
        <translation>Ağ sözcüğü A: yalnızca alıcı görüntüleri arasında aktarılır</translation>
    </message>
    <message>
        <source>Network word B: travels between receiver images only</source>
        <translation>Ağ sözcüğü B: yalnızca alıcı görüntüleri arasında aktarılır</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Daha küçük</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>Daha &amp;büyük</translation>
    </message>
    <message>
        <source>L&amp;argest</source>
        <translation>&amp;En büyük</translation>
    </message>
</context>
<context>
    <name>bv3::editor::BackupsDialog</name>
    <message>
        <source>Backups of the receiver's lists</source>
        <translation>Alıcı listelerinin yedekleri</translation>
    </message>
    <message>
        <source>No list has been received yet. Every list received from the receiver is kept here, the newest %1.</source>
        <translation>Henüz liste alınmadı. Alıcıdan alınan her liste burada saklanır (en yeni %1 tanesi).</translation>
    </message>
    <message>
        <source>Every list received from the receiver is kept, the newest %1, in %2.</source>
        <translation>Alıcıdan alınan her liste saklanır (en yeni %1 tanesi), konum: %2.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Alındı</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>Open the backup as the list to edit</source>
        <translation>Yedeği düzenlenecek liste olarak aç</translation>
    </message>
    <message>
        <source>&amp;Compare with open list</source>
        <translation>Açık listeyle &amp;karşılaştır</translation>
    </message>
    <message>
        <source>Show what differs between the backup and the open list</source>
        <translation>Yedek ile açık liste arasındaki farkları göster</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiffDialog</name>
    <message>
        <source>Differences</source>
        <translation>Farklar</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiskChangeGuard</name>
    <message>
        <source>File changed on disk</source>
        <translation>Dosya diskte değişti</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Yeniden yükle</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;zerine yaz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>"%1" was changed on the disk by another program since this editor opened or saved it.</source>
        <translation>"%1", bu düzenleyici onu açtığından veya kaydettiğinden beri başka bir program tarafından diskte değiştirildi.</translation>
    </message>
    <message>
        <source>

Reload it (your unsaved changes here are lost), overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Yeniden yüklensin mi (buradaki kaydedilmemiş değişiklikler kaybolur), burada gösterilen listeyle üzerine mi yazılsın (diğer değişiklikler kaybolur), yoksa burada gösterilen liste başka bir adla mı kaydedilsin?</translation>
    </message>
    <message>
        <source>

Reload it, overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Yeniden yüklensin mi, burada gösterilen listeyle üzerine mi yazılsın (diğer değişiklikler kaybolur), yoksa burada gösterilen liste başka bir adla mı kaydedilsin?</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouriteTableModel</name>
    <message>
        <source>The receiver's service number %1 stands for no service of this list</source>
        <translation>Alıcıdaki kanal numarası %1, bu listedeki hiçbir kanala karşılık gelmiyor</translation>
    </message>
    <message>
        <source>(no such service)</source>
        <translation>(böyle bir kanal yok)</translation>
    </message>
    <message>
        <source>Row %1 of the service list</source>
        <translation>Kanal listesinin %1. satırı</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Position in the favourite list</source>
        <translation>Favori listesindeki konum</translation>
    </message>
    <message>
        <source>The receiver's service number, as stored</source>
        <translation>Alıcının kanal numarası (saklandığı gibi)</translation>
    </message>
    <message>
        <source>The service the entry stands for</source>
        <translation>Girişin karşılık geldiği kanal</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouritesView</name>
    <message>
        <source>Add selected servi&amp;ces</source>
        <translation>Seçili kanalları &amp;ekle</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>M&amp;ove up</source>
        <translation>&amp;Yukarı taşı</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Aşağı taşı</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>TV favorileri</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Radyo favorileri</translation>
    </message>
    <message>
        <source>Group 0 holds video services, group 1 audio services</source>
        <translation>Grup 0 TV kanallarını, grup 1 radyo kanallarını içerir</translation>
    </message>
    <message>
        <source>List %1</source>
        <translation>Liste %1</translation>
    </message>
    <message>
        <source>The favourite list; lists 1 to 3 exist only on models 1 and 4</source>
        <translation>Favori listesi; 1-3 arası listeler yalnızca model 1 ve 4'te bulunur</translation>
    </message>
    <message>
        <source>Add the services selected in the video or audio tab after the current entry</source>
        <translation>TV veya radyo sekmesinde seçilen kanalları geçerli girişin arkasına ekle</translation>
    </message>
    <message>
        <source>Remove the selected entries from this list</source>
        <translation>Seçili girişleri bu listeden kaldır</translation>
    </message>
    <message>
        <source>Move the selected entries up by one (Ctrl+Up; Ctrl+Home: to the top)</source>
        <translation>Seçili girişleri bir yukarı taşı (Ctrl+Yukarı; Ctrl+Home: en üste)</translation>
    </message>
    <message>
        <source>Move the selected entries down by one (Ctrl+Down; Ctrl+End: to the bottom)</source>
        <translation>Seçili girişleri bir aşağı taşı (Ctrl+Aşağı; Ctrl+End: en alta)</translation>
    </message>
    <message>
        <source>The entries of the chosen favourite list, in the receiver's order; drag entries to move them</source>
        <translation>Seçilen favori listesinin girişleri, alıcıdaki sırayla; taşımak için girişleri sürükleyin</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grup:</translation>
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
        <translation>Bulgular</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Önem</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Bulgu</translation>
    </message>
    <message>
        <source>What the checks find in the list for the receiver model; double-click to go to the row</source>
        <translation>Denetimlerin alıcı modeline göre listede bulduğu sorunlar; satıra gitmek için çift tıklayın</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>uyarı</translation>
    </message>
    <message>
        <source>Findings: none</source>
        <translation>Bulgular: yok</translation>
    </message>
    <message>
        <source>Findings: %1, %2</source>
        <translation>Bulgular: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n hata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n uyarı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message>
        <source>The video services in the receiver's order; drag rows to move them</source>
        <translation>TV kanalları, alıcıdaki sırayla; taşımak için satırları sürükleyin</translation>
    </message>
    <message>
        <source>The audio services in the receiver's order; drag rows to move them</source>
        <translation>Radyo kanalları, alıcıdaki sırayla; taşımak için satırları sürükleyin</translation>
    </message>
    <message>
        <source>Vi&amp;deo</source>
        <translation>T&amp;V</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Radyo</translation>
    </message>
    <message>
        <source>Favo&amp;urites</source>
        <translation>&amp;Favoriler</translation>
    </message>
    <message>
        <source>&amp;Providers</source>
        <translation>&amp;Sağlayıcılar</translation>
    </message>
    <message>
        <source>&amp;Networks</source>
        <translation>&amp;Ağlar</translation>
    </message>
    <message>
        <source>&amp;TS</source>
        <translation>&amp;TS</translation>
    </message>
    <message>
        <source>Antenna&amp;s</source>
        <translation>A&amp;ntenler</translation>
    </message>
    <message>
        <source>Receiver sett&amp;ings</source>
        <translation>Alıcı a&amp;yarları</translation>
    </message>
    <message>
        <source>Video services</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>Audio services</source>
        <translation>Radyo kanalları</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Favori listeleri</translation>
    </message>
    <message>
        <source>Providers</source>
        <translation>Sağlayıcılar</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Ağlar</translation>
    </message>
    <message>
        <source>Transport streams</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Antenna positions</source>
        <translation>Anten konumları</translation>
    </message>
    <message>
        <source>The receiver's 44 menu settings</source>
        <translation>Alıcının 44 menü ayarı</translation>
    </message>
    <message>
        <source>Services against what the receiver model holds, and the check findings</source>
        <translation>Kanallar ve alıcı modelinin kapasitesi, ayrıca denetim bulguları</translation>
    </message>
    <message>
        <source>(received list)</source>
        <translation>(alınan liste)</translation>
    </message>
    <message>
        <source>Video #%1</source>
        <translation>TV #%1</translation>
    </message>
    <message>
        <source>Audio #%1</source>
        <translation>Radyo #%1</translation>
    </message>
    <message>
        <source>%1, List %2, #%3</source>
        <translation>%1, Liste %2, #%3</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>TV favorileri</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Radyo favorileri</translation>
    </message>
    <message>
        <source>Providers, row %1</source>
        <translation>Sağlayıcılar, satır %1</translation>
    </message>
    <message>
        <source>Networks, row %1</source>
        <translation>Ağlar, satır %1</translation>
    </message>
    <message>
        <source>TS, row %1</source>
        <translation>TS, satır %1</translation>
    </message>
    <message>
        <source>Antennas, position %1</source>
        <translation>Antenler, konum %1</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Alıcı ayarları</translation>
    </message>
    <message>
        <source>No list open</source>
        <translation>Açık liste yok</translation>
    </message>
    <message>
        <source>model %1: video %2 of %3, audio %4 of %3, %5 of %6 services; %7, %8</source>
        <translation>model %1: TV %2/%3, radyo %4/%3, kanal %5/%6; %7, %8</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n hata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n uyarı</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri al: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Yi&amp;nele: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Yi&amp;nele</translation>
    </message>
    <message>
        <source>Delete the selected provider (Del)</source>
        <translation>Seçili sağlayıcıyı sil (Del)</translation>
    </message>
    <message>
        <source>Delete the selected network (Del)</source>
        <translation>Seçili ağı sil (Del)</translation>
    </message>
    <message>
        <source>Delete the selected services (Del)</source>
        <translation>Seçili kanalları sil (Del)</translation>
    </message>
    <message>
        <source>%1[*] - BV3 channel editor</source>
        <translation>%1[*] - BV3 kanal düzenleyici</translation>
    </message>
    <message>
        <source>BV3 channel editor</source>
        <translation>BV3 kanal düzenleyici</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenleme</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation>
            <numerusform>%n kanal kesildi: taşımak için bir satır seçip yapıştırın</numerusform>
        </translation>
    </message>
    <message>
        <source>This column does not sort the list; name, provider, TS and number do</source>
        <translation>Bu sütun listeyi sıralamaz; ad, sağlayıcı, TS ve numara sıralar</translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>Tekrarlanan yok; %n ad başka transponderlerde tekrarlanıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation>
            <numerusform>%n tekrarlanan kanal seçildi (her birinin ilki korunur): Del bunları kaldırır;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>%n ad başka transponderlerde tekrarlanıyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cannot open "%1":
%2</source>
        <translation>"%1" açılamıyor:
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>The stored receiver settings were out of range:
%1</source>
        <translation>Kayıtlı alıcı ayarları aralık dışındaydı:
%1</translation>
    </message>
    <message>
        <source>

Open it anyway?</source>
        <translation>

Yine de açılsın mı?</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Açıldı: %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Channel list (*.qnf);;Compressed channel list (*.v3q)</source>
        <translation>Kanal listesi (*.qnf);;Sıkıştırılmış kanal listesi (*.v3q)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>The list was not saved:
%1</source>
        <translation>Liste kaydedilmedi:
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>Open channel list</source>
        <translation>Kanal listesi aç</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;Channel list text (*.qnf);;Receiver images (*.raw);;All files (*)</source>
        <translation>Kanal listeleri (*.qnf *.v3q *.fast *.raw);;Kanal listesi metni (*.qnf);;Alıcı görüntüleri (*.raw);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV tablosu (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>HTML olarak dışa aktar</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>HTML sayfası (*.html)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Open a channel list, a compressed list or a receiver image</source>
        <translation>Bir kanal listesi, sıkıştırılmış liste veya alıcı görüntüsü aç</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Kay&amp;det</translation>
    </message>
    <message>
        <source>Save the list (the previous file is kept as .bak)</source>
        <translation>Listeyi kaydet (önceki dosya .bak olarak saklanır)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>Save the list under another name, as text or compressed</source>
        <translation>Listeyi başka bir adla, metin veya sıkıştırılmış olarak kaydet</translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation>&amp;CSV olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Write the services as a table for a spreadsheet</source>
        <translation>Kanalları elektronik tablo için tablo olarak yaz</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>&amp;HTML olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Write a printable list of the services</source>
        <translation>Kanalların yazdırılabilir bir listesini yaz</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>Print the list of services</source>
        <translation>Kanal listesini yazdır</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Close the editor (asks about unsaved changes)</source>
        <translation>Düzenleyiciyi kapat (kaydedilmemiş değişiklikleri sorar)</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Al</translation>
    </message>
    <message>
        <source>Read the list from the receiver over the serial line</source>
        <translation>Listeyi seri hat üzerinden alıcıdan oku</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>&amp;Gönder</translation>
    </message>
    <message>
        <source>Check the list, build the download image and send it to the receiver</source>
        <translation>Listeyi denetle, indirme görüntüsünü oluştur ve alıcıya gönder</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>Ayarla&amp;r...</translation>
    </message>
    <message>
        <source>Port, rate, header ID, encoder, and the model and variant new lists start with</source>
        <translation>Bağlantı noktası, hız, başlık kimliği, kodlayıcı ve yeni listelerin başlangıç modeli ile varyantı</translation>
    </message>
    <message>
        <source>&amp;Model and variant of this list...</source>
        <translation>Bu listenin &amp;modeli ve varyantı...</translation>
    </message>
    <message>
        <source>The receiver model the open list is checked against and sent to, and its configuration variant</source>
        <translation>Açık listenin denetlendiği ve gönderildiği alıcı modeli ve yapılandırma varyantı</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Son değişikliği geri al</translation>
    </message>
    <message>
        <source>Do the undone change again</source>
        <translation>Geri alınan değişikliği yeniden yap</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>Mark the selected services to move them (paste puts them at the selected row)</source>
        <translation>Seçili kanalları taşımak için işaretle (yapıştır, onları seçili satıra koyar)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Move the cut services to the selected row</source>
        <translation>Kesilen kanalları seçili satıra taşı</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Delete the selected services</source>
        <translation>Seçili kanalları sil</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Yeniden a&amp;dlandır</translation>
    </message>
    <message>
        <source>Rename the current service in place</source>
        <translation>Geçerli kanalı yerinde yeniden adlandır</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Yukarı taşı</translation>
    </message>
    <message>
        <source>Move the selected services up by one</source>
        <translation>Seçili kanalları bir yukarı taşı</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Aşağı taşı</translation>
    </message>
    <message>
        <source>Move the selected services down by one</source>
        <translation>Seçili kanalları bir aşağı taşı</translation>
    </message>
    <message>
        <source>Move to t&amp;op</source>
        <translation>&amp;En üste taşı</translation>
    </message>
    <message>
        <source>Move the selected services to the top of the list</source>
        <translation>Seçili kanalları listenin en üstüne taşı</translation>
    </message>
    <message>
        <source>Move to &amp;bottom</source>
        <translation>En a&amp;lta taşı</translation>
    </message>
    <message>
        <source>Move the selected services to the bottom of the list</source>
        <translation>Seçili kanalları listenin en altına taşı</translation>
    </message>
    <message>
        <source>Renu&amp;mber</source>
        <translation>Yeniden nu&amp;marala</translation>
    </message>
    <message>
        <source>Number the services of this tab 1, 2, 3... in their order</source>
        <translation>Bu sekmedeki kanalları sıralarına göre 1, 2, 3... diye numarala</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Bul</translation>
    </message>
    <message>
        <source>Show only the services whose name, provider or TS holds a text</source>
        <translation>Yalnızca adı, sağlayıcısı veya TS'si bir metni içeren kanalları göster</translation>
    </message>
    <message>
        <source>Select d&amp;uplicates</source>
        <translation>Tek&amp;rarlananları seç</translation>
    </message>
    <message>
        <source>Select every service that repeats an earlier one (same kind, service words and TS)</source>
        <translation>Önceki bir kanalı tekrarlayan her kanalı seç (aynı tür, kanal sözcükleri ve TS)</translation>
    </message>
    <message>
        <source>Reorder like a re&amp;ference...</source>
        <translation>Re&amp;feransa göre sırala...</translation>
    </message>
    <message>
        <source>Order the services like another list (after a rescan)</source>
        <translation>Kanalları başka bir listedeki gibi sırala (yeniden taramadan sonra)</translation>
    </message>
    <message>
        <source>Add pro&amp;vider...</source>
        <translation>Sağlayı&amp;cı ekle...</translation>
    </message>
    <message>
        <source>Add a provider at the end of the provider table</source>
        <translation>Sağlayıcı tablosunun sonuna bir sağlayıcı ekle</translation>
    </message>
    <message>
        <source>Delete provider...</source>
        <translation>Sağlayıcıyı sil...</translation>
    </message>
    <message>
        <source>Delete the selected provider, handing its services to another</source>
        <translation>Seçili sağlayıcıyı sil ve kanallarını başka birine devret</translation>
    </message>
    <message>
        <source>Delete network...</source>
        <translation>Ağı sil...</translation>
    </message>
    <message>
        <source>Delete the selected network, handing its transport streams to another</source>
        <translation>Seçili ağı sil ve transponderlerini başka birine devret</translation>
    </message>
    <message>
        <source>Set provider of the se&amp;lection...</source>
        <translation>Seç&amp;imin sağlayıcısı...</translation>
    </message>
    <message>
        <source>Give every selected service one provider, chosen by name</source>
        <translation>Seçili her kanala adıyla seçilen tek bir sağlayıcı ata</translation>
    </message>
    <message>
        <source>Set TS of the select&amp;ion...</source>
        <translation>Seçimin &amp;TS'si...</translation>
    </message>
    <message>
        <source>Put every selected service on one transport stream, chosen by name</source>
        <translation>Seçili her kanalı adıyla seçilen tek bir transpondere koy</translation>
    </message>
    <message>
        <source>Show ra&amp;w columns</source>
        <translation>&amp;Ham sütunları göster</translation>
    </message>
    <message>
        <source>Show the raw service words and bytes</source>
        <translation>Ham kanal sözcüklerini ve baytlarını göster</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Sonraki sekme</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Önceki sekme</translation>
    </message>
    <message>
        <source>Find: name, provider or TS</source>
        <translation>Bul: ad, sağlayıcı veya TS</translation>
    </message>
    <message>
        <source>Shows only the services that hold this text; the order stays the receiver's (Ctrl+F)</source>
        <translation>Yalnızca bu metni içeren kanalları gösterir; sıra alıcıdaki gibi kalır (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Son açılanlar</translation>
    </message>
    <message>
        <source>&amp;Receiver</source>
        <translation>A&amp;lıcı</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>S&amp;ort by</source>
        <translation>Ş&amp;una göre sırala</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Kanal numarası</translation>
    </message>
    <message>
        <source>Sort the selected services (or the whole tab) by %1; equal ones keep their order</source>
        <translation>Seçili kanalları (veya tüm sekmeyi) şuna göre sırala: %1; eşit olanlar sıralarını korur</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Findings panel</source>
        <translation>&amp;Bulgular paneli</translation>
    </message>
    <message>
        <source>Show or hide the findings of the checks</source>
        <translation>Denetim bulgularını göster veya gizle</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Ana</translation>
    </message>
    <message>
        <source>The open list stays on model %1; Receiver &gt; Model and variant of this list changes it</source>
        <translation>Açık liste model %1 üzerinde kalır; Alıcı &gt; Bu listenin modeli ve varyantı ile değiştirilir</translation>
    </message>
    <message>
        <source>Model and variant</source>
        <translation>Model ve varyant</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Geçici klasör oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>Nothing was received</source>
        <translation>Hiçbir şey alınmadı</translation>
    </message>
    <message>
        <source>The received image cannot be read:
%1</source>
        <translation>Alınan görüntü okunamıyor:
%1</translation>
    </message>
    <message>
        <source>Received the list from the receiver</source>
        <translation>Liste alıcıdan alındı</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>The list cannot be sent while an error stands:
%1</source>
        <translation>Bir hata varken liste gönderilemez:
%1</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation>
            <numerusform>Listede %n uyarı var:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more (see the Findings panel)</source>
        <translation>
... ve %1 tane daha (Bulgular paneline bakın)</translation>
    </message>
    <message>
        <source>

Send it to the receiver as it is?</source>
        <translation>

Alıcıya olduğu gibi gönderilsin mi?</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Gönderilmedi</translation>
    </message>
    <message>
        <source>The download image was not built:
%1</source>
        <translation>İndirme görüntüsü oluşturulamadı:
%1</translation>
    </message>
    <message>
        <source>Sent the list to the receiver</source>
        <translation>Liste alıcıya gönderildi</translation>
    </message>
    <message>
        <source>The list was not sent</source>
        <translation>Liste gönderilmedi</translation>
    </message>
    <message>
        <source>Reference list</source>
        <translation>Referans listesi</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Kanal listeleri (*.qnf *.v3q *.fast *.raw);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Referansa göre sırala</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>The recovery copy cannot be restored:
%1</source>
        <translation>Kurtarma kopyası geri yüklenemiyor:
%1</translation>
    </message>
    <message>
        <source>Restored the unsaved changes; save the list to keep them</source>
        <translation>Kaydedilmemiş değişiklikler geri yüklendi; korumak için listeyi kaydedin</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>Yeniden yüklendi: %1</translation>
    </message>
    <message>
        <source>Add provider</source>
        <translation>Sağlayıcı ekle</translation>
    </message>
    <message>
        <source>Name of the new provider:</source>
        <translation>Yeni sağlayıcının adı:</translation>
    </message>
    <message>
        <source>Delete provider</source>
        <translation>Sağlayıcıyı sil</translation>
    </message>
    <message>
        <source>Delete network</source>
        <translation>Ağı sil</translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" tek sağlayıcı ve %n kanal ona başvuruyor: onları devralabilecek başka bir sağlayıcı yok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" tek ağ ve %n transponder ona başvuruyor: onları devralabilecek başka bir ağ yok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider "%1"? %n service(s) name it; which provider takes them over?</source>
        <translation>
            <numerusform>"%1" sağlayıcısı silinsin mi? %n kanal onu kullanıyor; onları hangi sağlayıcı devralsın?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network "%1"? %n transport stream(s) on it; which network takes them over?</source>
        <translation>
            <numerusform>"%1" ağı silinsin mi? Üzerinde %n transponder var; onları hangi ağ devralsın?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the provider "%1"? No service names it.</source>
        <translation>"%1" sağlayıcısı silinsin mi? Onu kullanan kanal yok.</translation>
    </message>
    <message>
        <source>Delete the network "%1"? No transport stream is on it.</source>
        <translation>"%1" ağı silinsin mi? Üzerinde transponder yok.</translation>
    </message>
    <message>
        <source>Set provider</source>
        <translation>Sağlayıcı ata</translation>
    </message>
    <message>
        <source>Set TS</source>
        <translation>TS ata</translation>
    </message>
    <message>
        <source>The list has no providers.</source>
        <translation>Listede sağlayıcı yok.</translation>
    </message>
    <message>
        <source>The list has no transport streams.</source>
        <translation>Listede transponder yok.</translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation>
            <numerusform>Seçili %n kanalın sağlayıcısı:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation>
            <numerusform>Seçili %n kanalın transponderi:</numerusform>
        </translation>
    </message>
    <message>
        <source>Add favourites</source>
        <translation>Favori ekle</translation>
    </message>
    <message>
        <source>Select the services to add in the %1 tab first.</source>
        <translation>Önce %1 sekmesinde eklenecek kanalları seçin.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Parts of the list</source>
        <translation>Listenin bölümleri</translation>
    </message>
    <message>
        <source>Entries of the favourite list</source>
        <translation>Favori listesinin girişleri</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Bulgular</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Counts and findings</source>
        <translation>Sayılar ve bulgular</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Add to &amp;favourites</source>
        <translation>&amp;Favorilere ekle</translation>
    </message>
    <message>
        <source>Favourite list &amp;%1</source>
        <translation>Favori listesi &amp;%1</translation>
    </message>
</context>
<context>
    <name>bv3::editor::MenuSettingsForm</name>
    <message>
        <source>Value 5: the receiver's time of day (stored as hours x 100 + minutes)</source>
        <translation>Değer 5: alıcının günün saati (saat x 100 + dakika olarak saklanır)</translation>
    </message>
    <message>
        <source>Value &amp;5 (time):</source>
        <translation>Değer &amp;5 (saat):</translation>
    </message>
    <message>
        <source>Receiver setting %1 (%2..%3)</source>
        <translation>Alıcı ayarı %1 (%2..%3)</translation>
    </message>
    <message>
        <source>Value %1:</source>
        <translation>Değer %1:</translation>
    </message>
    <message>
        <source>Value 5 holds %1, which is no time of day; setting a time replaces it</source>
        <translation>Değer 5 %1 içeriyor, bu bir saat değil; bir saat ayarlamak bunun yerine geçer</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ReorderDialog</name>
    <message>
        <source>&amp;Remove the services the reference does not have</source>
        <translation>Referansta olmayan kanalları &amp;kaldır</translation>
    </message>
    <message>
        <source>&amp;Carry the reference's favourites over</source>
        <translation>Referansın &amp;favorilerini aktar</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Referansa göre sırala</translation>
    </message>
    <message>
        <source>The services are put into the order of "%1". They are matched by kind, name and transport stream; a renamed service by its service numbers and transport stream.</source>
        <translation>Kanallar "%1" listesinin sırasına konur. Tür, ad ve transpondere göre eşleştirilirler; yeniden adlandırılmış bir kanal ise kanal numaraları ve transponderiyle eşleştirilir.</translation>
    </message>
    <message>
        <source>Unticked, they are kept after the matched ones</source>
        <translation>İşaretli değilse eşleşenlerin arkasında tutulurlar</translation>
    </message>
    <message>
        <source>This list's favourite lists become the reference's, entry by entry where the entry's service matched; the others are left out</source>
        <translation>Bu listenin favori listeleri referansınkiler olur; girişin kanalı eşleştiyse giriş giriş aktarılır, diğerleri dışarıda bırakılır</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Sırala</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SendPreviewDialog</name>
    <message>
        <source>&amp;Verify after sending (receive the list again and compare)</source>
        <translation>Gönderdikten sonra &amp;doğrula (listeyi yeniden al ve karşılaştır)</translation>
    </message>
    <message>
        <source>Send to the receiver</source>
        <translation>Alıcıya gönder</translation>
    </message>
    <message>
        <source>After the download, receive the list from the receiver again and show whether it holds exactly this list</source>
        <translation>İndirmeden sonra listeyi alıcıdan yeniden al ve tam olarak bu listeyi içerip içermediğini göster</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Gönder</translation>
    </message>
    <message>
        <source>What the send changes</source>
        <translation>Gönderimin değiştireceği şeyler</translation>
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
        <translation>Bu grubun kanalı içeren favori listeleri (Favoriler sekmesindeki listeler)</translation>
    </message>
    <message>
        <source>Position in the receiver's list</source>
        <translation>Alıcının listesindeki konum</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SettingsDialog</name>
    <message>
        <source>&amp;Keep favourite entries as they are</source>
        <translation>Favori girişlerini &amp;olduğu gibi koru</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Alıcı ayarları</translation>
    </message>
    <message>
        <source>The serial port the receiver is connected to: Com1..Com4 or a device</source>
        <translation>Alıcının bağlı olduğu seri bağlantı noktası: Com1..Com4 veya bir aygıt</translation>
    </message>
    <message>
        <source>The line rate the receiver is set to</source>
        <translation>Alıcının ayarlı olduğu hat hızı</translation>
    </message>
    <message>
        <source>The receiver model (0..5): decides capacities and how channel numbers are kept</source>
        <translation>Alıcı modeli (0..5): kapasiteleri ve kanal numaralarının nasıl saklanacağını belirler</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>Alıcının ayar alanının yapılandırma varyantı</translation>
    </message>
    <message>
        <source>The header ID written into the download image (decimal or 0x-hex)</source>
        <translation>İndirme görüntüsüne yazılan başlık kimliği (ondalık veya 0x onaltılık)</translation>
    </message>
    <message>
        <source>The encoder library that builds the download image</source>
        <translation>İndirme görüntüsünü oluşturan kodlayıcı kitaplığı</translation>
    </message>
    <message>
        <source>Off (the default): a renumbering, sort, move or delete rewrites the favourite entries so that each keeps naming its service.
On: the entries stay as they are, and the findings show each one that now names another service.</source>
        <translation>Kapalı (varsayılan): yeniden numaralama, sıralama, taşıma veya silme, her giriş kendi kanalını göstermeye devam etsin diye favori girişlerini yeniden yazar.
Açık: girişler olduğu gibi kalır ve bulgular artık başka bir kanalı gösteren her girişi belirtir.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Choose the encoder library</source>
        <translation>Kodlayıcı kitaplığını seç</translation>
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
        <translation>&amp;Varyant:</translation>
    </message>
    <message>
        <source>&amp;Header ID:</source>
        <translation>Başlık &amp;kimliği:</translation>
    </message>
    <message>
        <source>&amp;Encoder:</source>
        <translation>Ko&amp;dlayıcı:</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoriler:</translation>
    </message>
    <message>
        <source>The header ID "%1" is not a 32-bit number (decimal or 0x-hex).</source>
        <translation>"%1" başlık kimliği 32 bitlik bir sayı değil (ondalık veya 0x onaltılık).</translation>
    </message>
    <message>
        <source>Choose the serial port the receiver is connected to.</source>
        <translation>Alıcının bağlı olduğu seri bağlantı noktasını seçin.</translation>
    </message>
    <message>
        <source>Encoder library</source>
        <translation>Kodlayıcı kitaplığı</translation>
    </message>
    <message>
        <source>Libraries (*.so *.dll);;All files (*)</source>
        <translation>Kitaplıklar (*.so *.dll);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>bv3::editor::TextSizeControl</name>
    <message>
        <source>&amp;Text size</source>
        <translation>&amp;Metin boyutu</translation>
    </message>
    <message>
        <source>&amp;Bigger text</source>
        <translation>Metni &amp;büyüt</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Metni &amp;küçült</translation>
    </message>
    <message>
        <source>N&amp;ormal text</source>
        <translation>&amp;Normal metin</translation>
    </message>
</context>
</TS>
