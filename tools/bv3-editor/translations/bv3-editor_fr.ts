<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 %2 is out of range; using %3</source>
        <translation>%1 %2 hors limites ; %3 utilisé</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>débit en bauds</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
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
        <translation>&amp;Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>The editor speaks this language from its next start</source>
        <translation>L'éditeur utilise cette langue dès son prochain démarrage</translation>
    </message>
    <message>
        <source>The language changes when the editor starts again</source>
        <translation>La langue change au prochain démarrage de l'éditeur</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Comme le système</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>video</source>
        <translation>vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>In %1 favourite list %2</source>
        <translation>Dans la liste de favoris %1 %2</translation>
    </message>
    <message>
        <source>In %1 favourite lists %2 and %3</source>
        <translation>Dans les listes de favoris %1 %2 et %3</translation>
    </message>
    <message>
        <source>Com&amp;pare with...</source>
        <translation>Com&amp;parer avec...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Sauvegardes...</translation>
    </message>
    <message>
        <source>Show what differs between the open list and another list or a backup</source>
        <translation>Afficher les différences entre la liste ouverte et une autre liste ou une sauvegarde</translation>
    </message>
    <message>
        <source>The lists received from the receiver, kept automatically</source>
        <translation>Les listes reçues du récepteur, conservées automatiquement</translation>
    </message>
    <message>
        <source>The received list is kept in %1</source>
        <translation>La liste reçue est conservée dans %1</translation>
    </message>
    <message>
        <source>The received list could not be kept: %1</source>
        <translation>La liste reçue n'a pas pu être conservée : %1</translation>
    </message>
    <message>
        <source>The receiver already holds this list, as far as %1 tells.</source>
        <translation>Le récepteur contient déjà cette liste, d'après %1.</translation>
    </message>
    <message>
        <source>What the send will change on the receiver, against %1: %2.</source>
        <translation>Ce que l'envoi changera sur le récepteur, par rapport à %1 : %2.</translation>
    </message>
    <message>
        <source>What the receiver holds is not known (no list received from a model %1 receiver in this session or a backup): the whole list will replace it.</source>
        <translation>Le contenu du récepteur est inconnu (aucune liste reçue d'un récepteur modèle %1 pendant cette session ni de sauvegarde) : la liste entière le remplacera.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <source>The list was sent. To verify it, start the upload on the receiver (STB to PC) now.</source>
        <translation>La liste a été envoyée. Pour la vérifier, lancez maintenant l'envoi sur le récepteur (STB vers PC).</translation>
    </message>
    <message>
        <source>The list was sent but not verified: %1</source>
        <translation>La liste a été envoyée mais pas vérifiée : %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>The receiver holds exactly this list.</source>
        <translation>Le récepteur contient exactement cette liste.</translation>
    </message>
    <message>
        <source>The receiver does not hold the list you sent: %1.</source>
        <translation>Le récepteur ne contient pas la liste envoyée : %1.</translation>
    </message>
    <message>
        <source>The list received back cannot be read:
%1</source>
        <translation>La liste reçue en retour est illisible :
%1</translation>
    </message>
    <message>
        <source>Compare with a backup</source>
        <translation>Comparer avec une sauvegarde</translation>
    </message>
    <message>
        <source>The open list is the same as the backup %1.</source>
        <translation>La liste ouverte est identique à la sauvegarde %1.</translation>
    </message>
    <message>
        <source>From the backup %1 to the open list: %2.</source>
        <translation>De la sauvegarde %1 à la liste ouverte : %2.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Open a list first.</source>
        <translation>Ouvrez d'abord une liste.</translation>
    </message>
    <message>
        <source>Compare the open list with</source>
        <translation>Comparer la liste ouverte avec</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Listes de chaînes (*.qnf *.v3q *.fast *.raw);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The open list and %1 are the same.</source>
        <translation>La liste ouverte et %1 sont identiques.</translation>
    </message>
    <message>
        <source>From the open list to %1: %2.</source>
        <translation>De la liste ouverte à %1 : %2.</translation>
    </message>
    <message>
        <source>Video services (%1)</source>
        <translation>Chaînes vidéo (%1)</translation>
    </message>
    <message>
        <source>Audio services (%1)</source>
        <translation>Chaînes audio (%1)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>%1: the port %2 could not be opened</source>
        <translation>%1 : impossible d'ouvrir le port %2</translation>
    </message>
    <message>
        <source>%1: the port could not be opened.

%2</source>
        <translation>%1 : impossible d'ouvrir le port.

%2</translation>
    </message>
    <message>
        <source>%1: the transfer failed</source>
        <translation>%1 : le transfert a échoué</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1 :
%2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1 : annulé</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation>
            <numerusform>%n chaîne correspond à la référence</numerusform>
            <numerusform>%n chaînes correspondent à la référence</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 renamed, matched by their numbers)</source>
        <translation> (%1 renommées, associées par leurs numéros)</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation>
            <numerusform>%n chaîne absente de la référence supprimée.</numerusform>
            <numerusform>%n chaînes absentes de la référence supprimées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation>
            <numerusform>%n chaîne absente de la référence conservée après les chaînes associées.</numerusform>
            <numerusform>%n chaînes absentes de la référence conservées après les chaînes associées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation>
            <numerusform>%n chaîne de la référence absente de cette liste.</numerusform>
            <numerusform>%n chaînes de la référence absentes de cette liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation>
            <numerusform>%n numéro de chaîne repris de la référence.</numerusform>
            <numerusform>%n numéros de chaîne repris de la référence.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation>
            <numerusform>Favoris : %n entrée reprise, %1 écartées (leur chaîne n'a pas été associée).</numerusform>
            <numerusform>Favoris : %n entrées reprises, %1 écartées (leur chaîne n'a pas été associée).</numerusform>
        </translation>
    </message>
    <message>
        <source>(row %1: none)</source>
        <translation>(ligne %1 : aucune)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>; click to set or clear</source>
        <translation>; cliquer pour cocher ou décocher</translation>
    </message>
    <message>
        <source>; F2 or double-click to change</source>
        <translation>; F2 ou double-clic pour modifier</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>The provider's row, as services refer to it</source>
        <translation>La ligne du fournisseur, telle que les chaînes s'y réfèrent</translation>
    </message>
    <message>
        <source>How many services name this provider</source>
        <translation>Nombre de chaînes qui nomment ce fournisseur</translation>
    </message>
    <message>
        <source>The network's row, as transport streams refer to it</source>
        <translation>La ligne du réseau, telle que les flux de transport s'y réfèrent</translation>
    </message>
    <message>
        <source>The transport stream's row, as services refer to it</source>
        <translation>La ligne du flux de transport, telle que les chaînes s'y réfèrent</translation>
    </message>
    <message>
        <source>How many services are on this transport stream</source>
        <translation>Nombre de chaînes sur ce flux de transport</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>The antenna position 0..15</source>
        <translation>La position d'antenne 0..15</translation>
    </message>
    <message>
        <source>it is larger than any list</source>
        <translation>elle dépasse toutes les listes</translation>
    </message>
    <message>
        <source>the list from the file "%1"</source>
        <translation>la liste du fichier « %1 »</translation>
    </message>
    <message>
        <source>the list read from the receiver image "%1"</source>
        <translation>la liste lue dans l'image du récepteur « %1 »</translation>
    </message>
    <message>
        <source>the list received from the receiver on %1</source>
        <translation>la liste reçue du récepteur le %1</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>une nouvelle liste</translation>
    </message>
    <message>
        <source>The recovery copy was not written: %1</source>
        <translation>La copie de récupération n'a pas été écrite : %1</translation>
    </message>
    <message>
        <source>The editor did not end cleanly last time (it crashed or was stopped).</source>
        <translation>L'éditeur ne s'est pas fermé correctement la dernière fois (plantage ou arrêt forcé).</translation>
    </message>
    <message>
        <source>

It left a recovery copy that cannot be read:
%1
(%2)</source>
        <translation>

Il a laissé une copie de récupération illisible :
%1
(%2)</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 modification</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 modifications</translation>
    </message>
    <message>
        <source>

It left a recovery copy of %1 with unsaved changes (%2), written at %3.

Restore it? The list opens as unsaved; save it to keep it.</source>
        <translation>

Il a laissé une copie de récupération de %1 avec des modifications non enregistrées (%2), écrite le %3.

La restaurer ? La liste s'ouvre comme non enregistrée ; enregistrez-la pour la conserver.</translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Restaurer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Plus &amp;tard</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The channel list "%1" has changes that are not saved.
Save them first?</source>
        <translation>La liste de chaînes « %1 » contient des modifications non enregistrées.
Les enregistrer d'abord ?</translation>
    </message>
    <message>
        <source>Open receiver image</source>
        <translation>Ouvrir une image du récepteur</translation>
    </message>
    <message>
        <source>"%1" is a receiver memory image. It does not say which receiver it comes from: choose the model and the configuration variant.</source>
        <translation>« %1 » est une image mémoire du récepteur. Elle n'indique pas de quel récepteur elle provient : choisissez le modèle et la variante de configuration.</translation>
    </message>
    <message>
        <source>Model and variant of this list</source>
        <translation>Modèle et variante de cette liste</translation>
    </message>
    <message>
        <source>The receiver model "%1" is checked against and sent to, and the configuration variant of its download image. The settings give only what new lists start with.</source>
        <translation>Le modèle de récepteur « %1 » sert aux vérifications et à l'envoi, ainsi que la variante de configuration de son image de téléchargement. Les paramètres ne fixent que les valeurs initiales des nouvelles listes.</translation>
    </message>
    <message>
        <source>The receiver model (0..5)</source>
        <translation>Le modèle de récepteur (0..5)</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>La variante de configuration de la zone des paramètres du récepteur</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante :</translation>
    </message>
</context>
<context>
    <name>ReceiverBackups</name>
    <message>
        <source>the list sent at %1</source>
        <translation>la liste envoyée le %1</translation>
    </message>
    <message>
        <source>the list received at %1</source>
        <translation>la liste reçue le %1</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>la sauvegarde de %1</translation>
    </message>
</context>
<context>
    <name>RecordField</name>
    <message>
        <source>Word A</source>
        <translation>Mot A</translation>
    </message>
    <message>
        <source>Service word A: a receiver value, carried through unchanged</source>
        <translation>Mot de chaîne A : une valeur du récepteur, conservée telle quelle</translation>
    </message>
    <message>
        <source>Word B</source>
        <translation>Mot B</translation>
    </message>
    <message>
        <source>Service word B: a receiver value, carried through unchanged</source>
        <translation>Mot de chaîne B : une valeur du récepteur, conservée telle quelle</translation>
    </message>
    <message>
        <source>Word C</source>
        <translation>Mot C</translation>
    </message>
    <message>
        <source>Service word C: a receiver value, carried through unchanged</source>
        <translation>Mot de chaîne C : une valeur du récepteur, conservée telle quelle</translation>
    </message>
    <message>
        <source>Word D</source>
        <translation>Mot D</translation>
    </message>
    <message>
        <source>Service word D: a receiver value, carried through unchanged</source>
        <translation>Mot de chaîne D : une valeur du récepteur, conservée telle quelle</translation>
    </message>
    <message>
        <source>Word G</source>
        <translation>Mot G</translation>
    </message>
    <message>
        <source>Service word G: a receiver value, carried through unchanged</source>
        <translation>Mot de chaîne G : une valeur du récepteur, conservée telle quelle</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>The service's 0..15 value: the high four bits of its flag byte</source>
        <translation>La valeur 0..15 de la chaîne : les quatre bits de poids fort de son octet d'indicateurs</translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation>Indic. 3</translation>
    </message>
    <message>
        <source>Bit 3 of the service's flag byte</source>
        <translation>Bit 3 de l'octet d'indicateurs de la chaîne</translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation>Indic. 1</translation>
    </message>
    <message>
        <source>Bit 1 of the service's flag byte</source>
        <translation>Bit 1 de l'octet d'indicateurs de la chaîne</translation>
    </message>
    <message>
        <source>Flag 0</source>
        <translation>Indic. 0</translation>
    </message>
    <message>
        <source>Bit 0 of the service's flag byte</source>
        <translation>Bit 0 de l'octet d'indicateurs de la chaîne</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>The transport stream the service belongs to</source>
        <translation>Le flux de transport auquel appartient la chaîne</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>The service's provider</source>
        <translation>Le fournisseur de la chaîne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The service's name; the receiver keeps 19 characters (29 on model 2)</source>
        <translation>Le nom de la chaîne ; le récepteur en garde 19 caractères (29 sur le modèle 2)</translation>
    </message>
    <message>
        <source>Ch.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>The service's number in its list (blank: none); models 3, 4 and 5 place the service in its list by it</source>
        <translation>Le numéro de la chaîne dans sa liste (vide : aucun) ; les modèles 3, 4 et 5 placent la chaîne dans sa liste selon ce numéro</translation>
    </message>
    <message>
        <source>Word E</source>
        <translation>Mot E</translation>
    </message>
    <message>
        <source>Service word E: read from receiver images only, written as 0x2000</source>
        <translation>Mot de chaîne E : lu uniquement dans les images du récepteur, écrit comme 0x2000</translation>
    </message>
    <message>
        <source>Word F</source>
        <translation>Mot F</translation>
    </message>
    <message>
        <source>Service word F: read from receiver images only, written as 0x2000</source>
        <translation>Mot de chaîne F : lu uniquement dans les images du récepteur, écrit comme 0x2000</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Indic. 2</translation>
    </message>
    <message>
        <source>Bit 2 of the flag byte: read from receiver images, always set when written</source>
        <translation>Bit 2 de l'octet d'indicateurs : lu dans les images du récepteur, toujours activé à l'écriture</translation>
    </message>
    <message>
        <source>Byte A</source>
        <translation>Octet A</translation>
    </message>
    <message>
        <source>Service byte A: read from receiver images only, written as 0xFF</source>
        <translation>Octet de chaîne A : lu uniquement dans les images du récepteur, écrit comme 0xFF</translation>
    </message>
    <message>
        <source>Byte B</source>
        <translation>Octet B</translation>
    </message>
    <message>
        <source>Service byte B: read from receiver images only, written as 0xFF</source>
        <translation>Octet de chaîne B : lu uniquement dans les images du récepteur, écrit comme 0xFF</translation>
    </message>
    <message>
        <source>TS word C: a receiver value (first column of the TS line)</source>
        <translation>Mot de TS C : une valeur du récepteur (première colonne de la ligne TS)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>The network the transport stream belongs to</source>
        <translation>Le réseau auquel appartient le flux de transport</translation>
    </message>
    <message>
        <source>Long A</source>
        <translation>Long A</translation>
    </message>
    <message>
        <source>TS number A: a receiver value</source>
        <translation>Nombre de TS A : une valeur du récepteur</translation>
    </message>
    <message>
        <source>Long B</source>
        <translation>Long B</translation>
    </message>
    <message>
        <source>TS number B: a receiver value</source>
        <translation>Nombre de TS B : une valeur du récepteur</translation>
    </message>
    <message>
        <source>TS byte A: a receiver value</source>
        <translation>Octet de TS A : une valeur du récepteur</translation>
    </message>
    <message>
        <source>TS byte B: a receiver value</source>
        <translation>Octet de TS B : une valeur du récepteur</translation>
    </message>
    <message>
        <source>TS word A: a receiver value</source>
        <translation>Mot de TS A : une valeur du récepteur</translation>
    </message>
    <message>
        <source>TS word B: a receiver value</source>
        <translation>Mot de TS B : une valeur du récepteur</translation>
    </message>
    <message>
        <source>TS word D: read from and written to receiver images; not in the text</source>
        <translation>Mot de TS D : lu et écrit dans les images du récepteur ; absent du texte</translation>
    </message>
    <message>
        <source>TS word E: read from and written to receiver images; not in the text</source>
        <translation>Mot de TS E : lu et écrit dans les images du récepteur ; absent du texte</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Antenna number: a receiver value (blank: never set, all ones)</source>
        <translation>Numéro d'antenne : une valeur du récepteur (vide : jamais défini, tous les bits à 1)</translation>
    </message>
    <message>
        <source>Antenna word A: a receiver value</source>
        <translation>Mot d'antenne A : une valeur du récepteur</translation>
    </message>
    <message>
        <source>Antenna word B: a receiver value</source>
        <translation>Mot d'antenne B : une valeur du récepteur</translation>
    </message>
    <message>
        <source>Antenna byte A: a receiver value</source>
        <translation>Octet d'antenne A : une valeur du récepteur</translation>
    </message>
    <message>
        <source>Antenna byte B: a receiver value</source>
        <translation>Octet d'antenne B : une valeur du récepteur</translation>
    </message>
    <message>
        <source>Byte C</source>
        <translation>Octet C</translation>
    </message>
    <message>
        <source>Antenna byte C: a receiver value</source>
        <translation>Octet d'antenne C : une valeur du récepteur</translation>
    </message>
    <message>
        <source>Byte D</source>
        <translation>Octet D</translation>
    </message>
    <message>
        <source>Antenna byte D: a receiver value</source>
        <translation>Octet d'antenne D : une valeur du récepteur</translation>
    </message>
    <message>
        <source>The antenna's name</source>
        <translation>Le nom de l'antenne</translation>
    </message>
    <message>
        <source>The provider's name; the receiver keeps 19 characters</source>
        <translation>Le nom du fournisseur ; le récepteur en garde 19 caractères</translation>
    </message>
    <message>
        <source>The network's name; the receiver keeps 19 characters</source>
        <translation>Le nom du réseau ; le récepteur en garde 19 caractères</translation>
    </message>
    <message>
        <source>Network word A: travels between receiver images only</source>
        <translation>Mot de réseau A : transmis uniquement entre images du récepteur</translation>
    </message>
    <message>
        <source>Network word B: travels between receiver images only</source>
        <translation>Mot de réseau B : transmis uniquement entre images du récepteur</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>&amp;Smaller</source>
        <translation>&amp;Plus petit</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>Plus &amp;grand</translation>
    </message>
    <message>
        <source>L&amp;argest</source>
        <translation>&amp;Très grand</translation>
    </message>
</context>
<context>
    <name>bv3::editor::BackupsDialog</name>
    <message>
        <source>Backups of the receiver's lists</source>
        <translation>Sauvegardes des listes du récepteur</translation>
    </message>
    <message>
        <source>No list has been received yet. Every list received from the receiver is kept here, the newest %1.</source>
        <translation>Aucune liste n'a encore été reçue. Chaque liste reçue du récepteur est conservée ici, les %1 plus récentes.</translation>
    </message>
    <message>
        <source>Every list received from the receiver is kept, the newest %1, in %2.</source>
        <translation>Chaque liste reçue du récepteur est conservée, les %1 plus récentes, dans %2.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçue</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open the backup as the list to edit</source>
        <translation>Ouvrir la sauvegarde comme liste à modifier</translation>
    </message>
    <message>
        <source>&amp;Compare with open list</source>
        <translation>&amp;Comparer avec la liste ouverte</translation>
    </message>
    <message>
        <source>Show what differs between the backup and the open list</source>
        <translation>Afficher les différences entre la sauvegarde et la liste ouverte</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiffDialog</name>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiskChangeGuard</name>
    <message>
        <source>File changed on disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>"%1" was changed on the disk by another program since this editor opened or saved it.</source>
        <translation>« %1 » a été modifié sur le disque par un autre programme depuis que cet éditeur l'a ouvert ou enregistré.</translation>
    </message>
    <message>
        <source>

Reload it (your unsaved changes here are lost), overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Le recharger (vos modifications non enregistrées ici sont perdues), l'écraser avec la liste affichée ici (les autres modifications sont perdues), ou enregistrer la liste affichée ici sous un autre nom ?</translation>
    </message>
    <message>
        <source>

Reload it, overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

Le recharger, l'écraser avec la liste affichée ici (les autres modifications sont perdues), ou enregistrer la liste affichée ici sous un autre nom ?</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouriteTableModel</name>
    <message>
        <source>The receiver's service number %1 stands for no service of this list</source>
        <translation>Le numéro de chaîne %1 du récepteur ne correspond à aucune chaîne de cette liste</translation>
    </message>
    <message>
        <source>(no such service)</source>
        <translation>(chaîne inexistante)</translation>
    </message>
    <message>
        <source>Row %1 of the service list</source>
        <translation>Ligne %1 de la liste des chaînes</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Position in the favourite list</source>
        <translation>Position dans la liste de favoris</translation>
    </message>
    <message>
        <source>The receiver's service number, as stored</source>
        <translation>Le numéro de chaîne du récepteur, tel qu'enregistré</translation>
    </message>
    <message>
        <source>The service the entry stands for</source>
        <translation>La chaîne que représente l'entrée</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouritesView</name>
    <message>
        <source>Add selected servi&amp;ces</source>
        <translation>Ajouter les &amp;chaînes sélectionnées</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>M&amp;ove up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Favoris vidéo</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Favoris audio</translation>
    </message>
    <message>
        <source>Group 0 holds video services, group 1 audio services</source>
        <translation>Le groupe 0 contient les chaînes vidéo, le groupe 1 les chaînes audio</translation>
    </message>
    <message>
        <source>List %1</source>
        <translation>Liste %1</translation>
    </message>
    <message>
        <source>The favourite list; lists 1 to 3 exist only on models 1 and 4</source>
        <translation>La liste de favoris ; les listes 1 à 3 n'existent que sur les modèles 1 et 4</translation>
    </message>
    <message>
        <source>Add the services selected in the video or audio tab after the current entry</source>
        <translation>Ajouter les chaînes sélectionnées dans l'onglet vidéo ou audio après l'entrée courante</translation>
    </message>
    <message>
        <source>Remove the selected entries from this list</source>
        <translation>Retirer les entrées sélectionnées de cette liste</translation>
    </message>
    <message>
        <source>Move the selected entries up by one (Ctrl+Up; Ctrl+Home: to the top)</source>
        <translation>Monter les entrées sélectionnées d'une position (Ctrl+Haut ; Ctrl+Début : tout en haut)</translation>
    </message>
    <message>
        <source>Move the selected entries down by one (Ctrl+Down; Ctrl+End: to the bottom)</source>
        <translation>Descendre les entrées sélectionnées d'une position (Ctrl+Bas ; Ctrl+Fin : tout en bas)</translation>
    </message>
    <message>
        <source>The entries of the chosen favourite list, in the receiver's order; drag entries to move them</source>
        <translation>Les entrées de la liste de favoris choisie, dans l'ordre du récepteur ; faites glisser les entrées pour les déplacer</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe :</translation>
    </message>
    <message>
        <source>&amp;List:</source>
        <translation>&amp;Liste :</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FindingsDock</name>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>What the checks find in the list for the receiver model; double-click to go to the row</source>
        <translation>Ce que les vérifications trouvent dans la liste pour le modèle de récepteur ; double-cliquer pour aller à la ligne</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>Findings: none</source>
        <translation>Constats : aucun</translation>
    </message>
    <message>
        <source>Findings: %1, %2</source>
        <translation>Constats : %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message>
        <source>The video services in the receiver's order; drag rows to move them</source>
        <translation>Les chaînes vidéo dans l'ordre du récepteur ; faites glisser les lignes pour les déplacer</translation>
    </message>
    <message>
        <source>The audio services in the receiver's order; drag rows to move them</source>
        <translation>Les chaînes audio dans l'ordre du récepteur ; faites glisser les lignes pour les déplacer</translation>
    </message>
    <message>
        <source>Vi&amp;deo</source>
        <translation>&amp;Vidéo</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>Favo&amp;urites</source>
        <translation>Favor&amp;is</translation>
    </message>
    <message>
        <source>&amp;Providers</source>
        <translation>F&amp;ournisseurs</translation>
    </message>
    <message>
        <source>&amp;Networks</source>
        <translation>Réseau&amp;x</translation>
    </message>
    <message>
        <source>&amp;TS</source>
        <translation>&amp;TS</translation>
    </message>
    <message>
        <source>Antenna&amp;s</source>
        <translation>A&amp;ntennes</translation>
    </message>
    <message>
        <source>Receiver sett&amp;ings</source>
        <translation>&amp;Paramètres du récepteur</translation>
    </message>
    <message>
        <source>Video services</source>
        <translation>Chaînes vidéo</translation>
    </message>
    <message>
        <source>Audio services</source>
        <translation>Chaînes audio</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Listes de favoris</translation>
    </message>
    <message>
        <source>Providers</source>
        <translation>Fournisseurs</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Réseaux</translation>
    </message>
    <message>
        <source>Transport streams</source>
        <translation>Flux de transport</translation>
    </message>
    <message>
        <source>Antenna positions</source>
        <translation>Positions d'antenne</translation>
    </message>
    <message>
        <source>The receiver's 44 menu settings</source>
        <translation>Les 44 paramètres de menu du récepteur</translation>
    </message>
    <message>
        <source>Services against what the receiver model holds, and the check findings</source>
        <translation>Les chaînes par rapport à la capacité du modèle de récepteur, et les constats des vérifications</translation>
    </message>
    <message>
        <source>(received list)</source>
        <translation>(liste reçue)</translation>
    </message>
    <message>
        <source>Video #%1</source>
        <translation>Vidéo n° %1</translation>
    </message>
    <message>
        <source>Audio #%1</source>
        <translation>Audio n° %1</translation>
    </message>
    <message>
        <source>%1, List %2, #%3</source>
        <translation>%1, liste %2, n° %3</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Favoris vidéo</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Favoris audio</translation>
    </message>
    <message>
        <source>Providers, row %1</source>
        <translation>Fournisseurs, ligne %1</translation>
    </message>
    <message>
        <source>Networks, row %1</source>
        <translation>Réseaux, ligne %1</translation>
    </message>
    <message>
        <source>TS, row %1</source>
        <translation>TS, ligne %1</translation>
    </message>
    <message>
        <source>Antennas, position %1</source>
        <translation>Antennes, position %1</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Paramètres du récepteur</translation>
    </message>
    <message>
        <source>No list open</source>
        <translation>Aucune liste ouverte</translation>
    </message>
    <message>
        <source>model %1: video %2 of %3, audio %4 of %3, %5 of %6 services; %7, %8</source>
        <translation>modèle %1 : vidéo %2 sur %3, audio %4 sur %3, %5 chaînes sur %6 ; %7, %8</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Delete the selected provider (Del)</source>
        <translation>Supprimer le fournisseur sélectionné (Suppr)</translation>
    </message>
    <message>
        <source>Delete the selected network (Del)</source>
        <translation>Supprimer le réseau sélectionné (Suppr)</translation>
    </message>
    <message>
        <source>Delete the selected services (Del)</source>
        <translation>Supprimer les chaînes sélectionnées (Suppr)</translation>
    </message>
    <message>
        <source>%1[*] - BV3 channel editor</source>
        <translation>%1[*] - Éditeur de chaînes BV3</translation>
    </message>
    <message>
        <source>BV3 channel editor</source>
        <translation>Éditeur de chaînes BV3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation>
            <numerusform>%n chaîne coupée : sélectionnez une ligne et collez pour l'y déplacer</numerusform>
            <numerusform>%n chaînes coupées : sélectionnez une ligne et collez pour les y déplacer</numerusform>
        </translation>
    </message>
    <message>
        <source>This column does not sort the list; name, provider, TS and number do</source>
        <translation>Cette colonne ne trie pas la liste ; le nom, le fournisseur, le TS et le numéro le font</translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>Aucun doublon ; %n nom se répète sur d'autres flux de transport</numerusform>
            <numerusform>Aucun doublon ; %n noms se répètent sur d'autres flux de transport</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation>
            <numerusform>%n doublon sélectionné (le premier de chaque est conservé) : Suppr le supprime ;</numerusform>
            <numerusform>%n doublons sélectionnés (le premier de chaque est conservé) : Suppr les supprime ;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>%n nom se répète sur d'autres flux de transport</numerusform>
            <numerusform>%n noms se répètent sur d'autres flux de transport</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot open "%1":
%2</source>
        <translation>Impossible d'ouvrir « %1 » :
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The stored receiver settings were out of range:
%1</source>
        <translation>Les paramètres du récepteur enregistrés étaient hors limites :
%1</translation>
    </message>
    <message>
        <source>

Open it anyway?</source>
        <translation>

L'ouvrir quand même ?</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Channel list (*.qnf);;Compressed channel list (*.v3q)</source>
        <translation>Liste de chaînes (*.qnf);;Liste de chaînes compressée (*.v3q)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The list was not saved:
%1</source>
        <translation>La liste n'a pas été enregistrée :
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Open channel list</source>
        <translation>Ouvrir une liste de chaînes</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;Channel list text (*.qnf);;Receiver images (*.raw);;All files (*)</source>
        <translation>Listes de chaînes (*.qnf *.v3q *.fast *.raw);;Liste de chaînes texte (*.qnf);;Images du récepteur (*.raw);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Page HTML (*.html)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open a channel list, a compressed list or a receiver image</source>
        <translation>Ouvrir une liste de chaînes, une liste compressée ou une image du récepteur</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the list (the previous file is kept as .bak)</source>
        <translation>Enregistrer la liste (le fichier précédent est conservé en .bak)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the list under another name, as text or compressed</source>
        <translation>Enregistrer la liste sous un autre nom, en texte ou compressée</translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Write the services as a table for a spreadsheet</source>
        <translation>Écrire les chaînes sous forme de tableau pour un tableur</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Exporter en &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a printable list of the services</source>
        <translation>Écrire une liste imprimable des chaînes</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the list of services</source>
        <translation>Imprimer la liste des chaînes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close the editor (asks about unsaved changes)</source>
        <translation>Fermer l'éditeur (demande quoi faire des modifications non enregistrées)</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Recevoir</translation>
    </message>
    <message>
        <source>Read the list from the receiver over the serial line</source>
        <translation>Lire la liste depuis le récepteur par la ligne série</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>En&amp;voyer</translation>
    </message>
    <message>
        <source>Check the list, build the download image and send it to the receiver</source>
        <translation>Vérifier la liste, construire l'image de téléchargement et l'envoyer au récepteur</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>Paramè&amp;tres...</translation>
    </message>
    <message>
        <source>Port, rate, header ID, encoder, and the model and variant new lists start with</source>
        <translation>Port, débit, ID d'en-tête, encodeur, ainsi que le modèle et la variante des nouvelles listes</translation>
    </message>
    <message>
        <source>&amp;Model and variant of this list...</source>
        <translation>&amp;Modèle et variante de cette liste...</translation>
    </message>
    <message>
        <source>The receiver model the open list is checked against and sent to, and its configuration variant</source>
        <translation>Le modèle de récepteur par rapport auquel la liste ouverte est vérifiée et auquel elle est envoyée, et sa variante de configuration</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Do the undone change again</source>
        <translation>Refaire la modification annulée</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>Mark the selected services to move them (paste puts them at the selected row)</source>
        <translation>Marquer les chaînes sélectionnées pour les déplacer (coller les place à la ligne sélectionnée)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Move the cut services to the selected row</source>
        <translation>Déplacer les chaînes coupées à la ligne sélectionnée</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected services</source>
        <translation>Supprimer les chaînes sélectionnées</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Rename the current service in place</source>
        <translation>Renommer la chaîne courante sur place</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move the selected services up by one</source>
        <translation>Monter les chaînes sélectionnées d'une position</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move the selected services down by one</source>
        <translation>Descendre les chaînes sélectionnées d'une position</translation>
    </message>
    <message>
        <source>Move to t&amp;op</source>
        <translation>Placer en &amp;haut</translation>
    </message>
    <message>
        <source>Move the selected services to the top of the list</source>
        <translation>Placer les chaînes sélectionnées en haut de la liste</translation>
    </message>
    <message>
        <source>Move to &amp;bottom</source>
        <translation>Placer en &amp;bas</translation>
    </message>
    <message>
        <source>Move the selected services to the bottom of the list</source>
        <translation>Placer les chaînes sélectionnées en bas de la liste</translation>
    </message>
    <message>
        <source>Renu&amp;mber</source>
        <translation>Ren&amp;uméroter</translation>
    </message>
    <message>
        <source>Number the services of this tab 1, 2, 3... in their order</source>
        <translation>Numéroter les chaînes de cet onglet 1, 2, 3... dans leur ordre</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>R&amp;echercher</translation>
    </message>
    <message>
        <source>Show only the services whose name, provider or TS holds a text</source>
        <translation>N'afficher que les chaînes dont le nom, le fournisseur ou le TS contient un texte</translation>
    </message>
    <message>
        <source>Select d&amp;uplicates</source>
        <translation>Sélectionner les doub&amp;lons</translation>
    </message>
    <message>
        <source>Select every service that repeats an earlier one (same kind, service words and TS)</source>
        <translation>Sélectionner chaque chaîne qui répète une chaîne précédente (même type, mêmes mots de chaîne et même TS)</translation>
    </message>
    <message>
        <source>Reorder like a re&amp;ference...</source>
        <translation>Réordonner selon une ré&amp;férence...</translation>
    </message>
    <message>
        <source>Order the services like another list (after a rescan)</source>
        <translation>Ordonner les chaînes comme une autre liste (après une nouvelle recherche)</translation>
    </message>
    <message>
        <source>Add pro&amp;vider...</source>
        <translation>A&amp;jouter un fournisseur...</translation>
    </message>
    <message>
        <source>Add a provider at the end of the provider table</source>
        <translation>Ajouter un fournisseur à la fin de la table des fournisseurs</translation>
    </message>
    <message>
        <source>Delete provider...</source>
        <translation>Supprimer le fournisseur...</translation>
    </message>
    <message>
        <source>Delete the selected provider, handing its services to another</source>
        <translation>Supprimer le fournisseur sélectionné en confiant ses chaînes à un autre</translation>
    </message>
    <message>
        <source>Delete network...</source>
        <translation>Supprimer le réseau...</translation>
    </message>
    <message>
        <source>Delete the selected network, handing its transport streams to another</source>
        <translation>Supprimer le réseau sélectionné en confiant ses flux de transport à un autre</translation>
    </message>
    <message>
        <source>Set provider of the se&amp;lection...</source>
        <translation>Fournisseur de la sélec&amp;tion...</translation>
    </message>
    <message>
        <source>Give every selected service one provider, chosen by name</source>
        <translation>Attribuer un même fournisseur, choisi par son nom, à chaque chaîne sélectionnée</translation>
    </message>
    <message>
        <source>Set TS of the select&amp;ion...</source>
        <translation>TS de la sélect&amp;ion...</translation>
    </message>
    <message>
        <source>Put every selected service on one transport stream, chosen by name</source>
        <translation>Placer chaque chaîne sélectionnée sur un même flux de transport, choisi par son nom</translation>
    </message>
    <message>
        <source>Show ra&amp;w columns</source>
        <translation>Afficher les colonnes &amp;brutes</translation>
    </message>
    <message>
        <source>Show the raw service words and bytes</source>
        <translation>Afficher les mots et octets bruts des chaînes</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>Find: name, provider or TS</source>
        <translation>Rechercher : nom, fournisseur ou TS</translation>
    </message>
    <message>
        <source>Shows only the services that hold this text; the order stays the receiver's (Ctrl+F)</source>
        <translation>N'affiche que les chaînes contenant ce texte ; l'ordre reste celui du récepteur (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Receiver</source>
        <translation>&amp;Récepteur</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>S&amp;ort by</source>
        <translation>Trier &amp;par</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Numéro de chaîne</translation>
    </message>
    <message>
        <source>Sort the selected services (or the whole tab) by %1; equal ones keep their order</source>
        <translation>Trier les chaînes sélectionnées (ou tout l'onglet) par %1 ; les chaînes égales gardent leur ordre</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Findings panel</source>
        <translation>&amp;Panneau des constats</translation>
    </message>
    <message>
        <source>Show or hide the findings of the checks</source>
        <translation>Afficher ou masquer les constats des vérifications</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>The open list stays on model %1; Receiver &gt; Model and variant of this list changes it</source>
        <translation>La liste ouverte reste sur le modèle %1 ; Récepteur &gt; Modèle et variante de cette liste le change</translation>
    </message>
    <message>
        <source>Model and variant</source>
        <translation>Modèle et variante</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>Impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <source>Nothing was received</source>
        <translation>Rien n'a été reçu</translation>
    </message>
    <message>
        <source>The received image cannot be read:
%1</source>
        <translation>L'image reçue est illisible :
%1</translation>
    </message>
    <message>
        <source>Received the list from the receiver</source>
        <translation>Liste reçue du récepteur</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>The list cannot be sent while an error stands:
%1</source>
        <translation>La liste ne peut pas être envoyée tant qu'une erreur subsiste :
%1</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation>
            <numerusform>La liste contient %n avertissement :

%1</numerusform>
            <numerusform>La liste contient %n avertissements :

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more (see the Findings panel)</source>
        <translation>
... et %1 de plus (voir le panneau des constats)</translation>
    </message>
    <message>
        <source>

Send it to the receiver as it is?</source>
        <translation>

L'envoyer au récepteur telle quelle ?</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non envoyée</translation>
    </message>
    <message>
        <source>The download image was not built:
%1</source>
        <translation>L'image de téléchargement n'a pas été construite :
%1</translation>
    </message>
    <message>
        <source>Sent the list to the receiver</source>
        <translation>Liste envoyée au récepteur</translation>
    </message>
    <message>
        <source>The list was not sent</source>
        <translation>La liste n'a pas été envoyée</translation>
    </message>
    <message>
        <source>Reference list</source>
        <translation>Liste de référence</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Listes de chaînes (*.qnf *.v3q *.fast *.raw);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Réordonner selon une référence</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The recovery copy cannot be restored:
%1</source>
        <translation>La copie de récupération ne peut pas être restaurée :
%1</translation>
    </message>
    <message>
        <source>Restored the unsaved changes; save the list to keep them</source>
        <translation>Modifications non enregistrées restaurées ; enregistrez la liste pour les conserver</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>%1 rechargé</translation>
    </message>
    <message>
        <source>Add provider</source>
        <translation>Ajouter un fournisseur</translation>
    </message>
    <message>
        <source>Name of the new provider:</source>
        <translation>Nom du nouveau fournisseur :</translation>
    </message>
    <message>
        <source>Delete provider</source>
        <translation>Supprimer le fournisseur</translation>
    </message>
    <message>
        <source>Delete network</source>
        <translation>Supprimer le réseau</translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>« %1 » est le seul, et %n chaîne s'y réfère : aucun autre ne pourrait la reprendre.</numerusform>
            <numerusform>« %1 » est le seul, et %n chaînes s'y réfèrent : aucun autre ne pourrait les reprendre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>« %1 » est le seul, et %n flux de transport s'y réfère : aucun autre ne pourrait le reprendre.</numerusform>
            <numerusform>« %1 » est le seul, et %n flux de transport s'y réfèrent : aucun autre ne pourrait les reprendre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider "%1"? %n service(s) name it; which provider takes them over?</source>
        <translation>
            <numerusform>Supprimer le fournisseur « %1 » ? %n chaîne le nomme ; quel fournisseur la reprend ?</numerusform>
            <numerusform>Supprimer le fournisseur « %1 » ? %n chaînes le nomment ; quel fournisseur les reprend ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network "%1"? %n transport stream(s) on it; which network takes them over?</source>
        <translation>
            <numerusform>Supprimer le réseau « %1 » ? %n flux de transport s'y trouve ; quel réseau le reprend ?</numerusform>
            <numerusform>Supprimer le réseau « %1 » ? %n flux de transport s'y trouvent ; quel réseau les reprend ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the provider "%1"? No service names it.</source>
        <translation>Supprimer le fournisseur « %1 » ? Aucune chaîne ne le nomme.</translation>
    </message>
    <message>
        <source>Delete the network "%1"? No transport stream is on it.</source>
        <translation>Supprimer le réseau « %1 » ? Aucun flux de transport ne s'y trouve.</translation>
    </message>
    <message>
        <source>Set provider</source>
        <translation>Définir le fournisseur</translation>
    </message>
    <message>
        <source>Set TS</source>
        <translation>Définir le TS</translation>
    </message>
    <message>
        <source>The list has no providers.</source>
        <translation>La liste n'a aucun fournisseur.</translation>
    </message>
    <message>
        <source>The list has no transport streams.</source>
        <translation>La liste n'a aucun flux de transport.</translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation>
            <numerusform>Le fournisseur de la chaîne sélectionnée (%n) :</numerusform>
            <numerusform>Le fournisseur des %n chaînes sélectionnées :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation>
            <numerusform>Le flux de transport de la chaîne sélectionnée (%n) :</numerusform>
            <numerusform>Le flux de transport des %n chaînes sélectionnées :</numerusform>
        </translation>
    </message>
    <message>
        <source>Add favourites</source>
        <translation>Ajouter des favoris</translation>
    </message>
    <message>
        <source>Select the services to add in the %1 tab first.</source>
        <translation>Sélectionnez d'abord les chaînes à ajouter dans l'onglet %1.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Parts of the list</source>
        <translation>Parties de la liste</translation>
    </message>
    <message>
        <source>Entries of the favourite list</source>
        <translation>Entrées de la liste de favoris</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Counts and findings</source>
        <translation>Décomptes et constats</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Add to &amp;favourites</source>
        <translation>Ajouter aux &amp;favoris</translation>
    </message>
    <message>
        <source>Favourite list &amp;%1</source>
        <translation>Liste de favoris &amp;%1</translation>
    </message>
</context>
<context>
    <name>bv3::editor::MenuSettingsForm</name>
    <message>
        <source>Value 5: the receiver's time of day (stored as hours x 100 + minutes)</source>
        <translation>Valeur 5 : l'heure du récepteur (enregistrée comme heures x 100 + minutes)</translation>
    </message>
    <message>
        <source>Value &amp;5 (time):</source>
        <translation>Valeur &amp;5 (heure) :</translation>
    </message>
    <message>
        <source>Receiver setting %1 (%2..%3)</source>
        <translation>Paramètre du récepteur %1 (%2..%3)</translation>
    </message>
    <message>
        <source>Value %1:</source>
        <translation>Valeur %1 :</translation>
    </message>
    <message>
        <source>Value 5 holds %1, which is no time of day; setting a time replaces it</source>
        <translation>La valeur 5 contient %1, qui n'est pas une heure ; définir une heure la remplace</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ReorderDialog</name>
    <message>
        <source>&amp;Remove the services the reference does not have</source>
        <translation>&amp;Retirer les chaînes absentes de la référence</translation>
    </message>
    <message>
        <source>&amp;Carry the reference's favourites over</source>
        <translation>Re&amp;prendre les favoris de la référence</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Réordonner selon une référence</translation>
    </message>
    <message>
        <source>The services are put into the order of "%1". They are matched by kind, name and transport stream; a renamed service by its service numbers and transport stream.</source>
        <translation>Les chaînes sont placées dans l'ordre de « %1 ». Elles sont associées par type, nom et flux de transport ; une chaîne renommée, par ses numéros de chaîne et son flux de transport.</translation>
    </message>
    <message>
        <source>Unticked, they are kept after the matched ones</source>
        <translation>Si la case est décochée, elles sont conservées après les chaînes associées</translation>
    </message>
    <message>
        <source>This list's favourite lists become the reference's, entry by entry where the entry's service matched; the others are left out</source>
        <translation>Les listes de favoris de cette liste deviennent celles de la référence, entrée par entrée lorsque la chaîne de l'entrée a été associée ; les autres sont écartées</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Réordonner</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SendPreviewDialog</name>
    <message>
        <source>&amp;Verify after sending (receive the list again and compare)</source>
        <translation>&amp;Vérifier après l'envoi (recevoir à nouveau la liste et comparer)</translation>
    </message>
    <message>
        <source>Send to the receiver</source>
        <translation>Envoyer au récepteur</translation>
    </message>
    <message>
        <source>After the download, receive the list from the receiver again and show whether it holds exactly this list</source>
        <translation>Après le téléchargement, recevoir à nouveau la liste du récepteur et indiquer s'il contient exactement cette liste</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>What the send changes</source>
        <translation>Ce que l'envoi modifie</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ServiceTableModel</name>
    <message>
        <source>Fav</source>
        <translation>Fav.</translation>
    </message>
    <message>
        <source>The favourite lists of this group that hold the service (the lists of the Favourites tab)</source>
        <translation>Les listes de favoris de ce groupe qui contiennent la chaîne (les listes de l'onglet Favoris)</translation>
    </message>
    <message>
        <source>Position in the receiver's list</source>
        <translation>Position dans la liste du récepteur</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SettingsDialog</name>
    <message>
        <source>&amp;Keep favourite entries as they are</source>
        <translation>&amp;Conserver les entrées de favoris telles quelles</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Paramètres du récepteur</translation>
    </message>
    <message>
        <source>The serial port the receiver is connected to: Com1..Com4 or a device</source>
        <translation>Le port série auquel le récepteur est connecté : Com1..Com4 ou un périphérique</translation>
    </message>
    <message>
        <source>The line rate the receiver is set to</source>
        <translation>Le débit de ligne réglé sur le récepteur</translation>
    </message>
    <message>
        <source>The receiver model (0..5): decides capacities and how channel numbers are kept</source>
        <translation>Le modèle de récepteur (0..5) : détermine les capacités et la manière dont les numéros de chaîne sont conservés</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>La variante de configuration de la zone des paramètres du récepteur</translation>
    </message>
    <message>
        <source>The header ID written into the download image (decimal or 0x-hex)</source>
        <translation>L'ID d'en-tête écrit dans l'image de téléchargement (décimal ou hexadécimal 0x)</translation>
    </message>
    <message>
        <source>The encoder library that builds the download image</source>
        <translation>La bibliothèque d'encodage qui construit l'image de téléchargement</translation>
    </message>
    <message>
        <source>Off (the default): a renumbering, sort, move or delete rewrites the favourite entries so that each keeps naming its service.
On: the entries stay as they are, and the findings show each one that now names another service.</source>
        <translation>Désactivé (par défaut) : une renumérotation, un tri, un déplacement ou une suppression réécrit les entrées de favoris pour que chacune continue de désigner sa chaîne.
Activé : les entrées restent telles quelles, et les constats signalent chacune de celles qui désignent désormais une autre chaîne.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose the encoder library</source>
        <translation>Choisir la bibliothèque d'encodage</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Baud:</source>
        <translation>&amp;Bauds :</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante :</translation>
    </message>
    <message>
        <source>&amp;Header ID:</source>
        <translation>&amp;ID d'en-tête :</translation>
    </message>
    <message>
        <source>&amp;Encoder:</source>
        <translation>&amp;Encodeur :</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoris :</translation>
    </message>
    <message>
        <source>The header ID "%1" is not a 32-bit number (decimal or 0x-hex).</source>
        <translation>L'ID d'en-tête « %1 » n'est pas un nombre de 32 bits (décimal ou hexadécimal 0x).</translation>
    </message>
    <message>
        <source>Choose the serial port the receiver is connected to.</source>
        <translation>Choisissez le port série auquel le récepteur est connecté.</translation>
    </message>
    <message>
        <source>Encoder library</source>
        <translation>Bibliothèque d'encodage</translation>
    </message>
    <message>
        <source>Libraries (*.so *.dll);;All files (*)</source>
        <translation>Bibliothèques (*.so *.dll);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>bv3::editor::TextSizeControl</name>
    <message>
        <source>&amp;Text size</source>
        <translation>&amp;Taille du texte</translation>
    </message>
    <message>
        <source>&amp;Bigger text</source>
        <translation>Texte plus &amp;grand</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Texte plus &amp;petit</translation>
    </message>
    <message>
        <source>N&amp;ormal text</source>
        <translation>Texte &amp;normal</translation>
    </message>
</context>
</TS>
