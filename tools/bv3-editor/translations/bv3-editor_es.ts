<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>EditorSettings</name>
    <message>
        <source>%1 %2 is out of range; using %3</source>
        <translation>%1 %2 está fuera del rango permitido; se usa %3</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>velocidad en baudios</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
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
        <translation>&amp;Idioma (en el próximo inicio)</translation>
    </message>
    <message>
        <source>The editor speaks this language from its next start</source>
        <translation>El editor usará este idioma a partir del próximo inicio</translation>
    </message>
    <message>
        <source>The language changes when the editor starts again</source>
        <translation>El idioma cambia cuando el editor se vuelve a iniciar</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Como el sistema</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>video</source>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>In %1 favourite list %2</source>
        <translation>En la lista de favoritos %1 %2</translation>
    </message>
    <message>
        <source>In %1 favourite lists %2 and %3</source>
        <translation>En las listas de favoritos %1 %2 y %3</translation>
    </message>
    <message>
        <source>Com&amp;pare with...</source>
        <translation>Com&amp;parar con...</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>Copias de &amp;seguridad...</translation>
    </message>
    <message>
        <source>Show what differs between the open list and another list or a backup</source>
        <translation>Muestra las diferencias entre la lista abierta y otra lista o una copia de seguridad</translation>
    </message>
    <message>
        <source>The lists received from the receiver, kept automatically</source>
        <translation>Las listas recibidas del receptor, guardadas automáticamente</translation>
    </message>
    <message>
        <source>The received list is kept in %1</source>
        <translation>La lista recibida se ha guardado en %1</translation>
    </message>
    <message>
        <source>The received list could not be kept: %1</source>
        <translation>No se pudo guardar la lista recibida: %1</translation>
    </message>
    <message>
        <source>The receiver already holds this list, as far as %1 tells.</source>
        <translation>El receptor ya contiene esta lista, según %1.</translation>
    </message>
    <message>
        <source>What the send will change on the receiver, against %1: %2.</source>
        <translation>Lo que el envío cambiará en el receptor, respecto a %1: %2.</translation>
    </message>
    <message>
        <source>What the receiver holds is not known (no list received from a model %1 receiver in this session or a backup): the whole list will replace it.</source>
        <translation>Se desconoce lo que contiene el receptor (no hay ninguna lista recibida de un receptor modelo %1 en esta sesión ni una copia de seguridad): la lista completa lo sustituirá.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>No se puede crear una carpeta temporal: %1</translation>
    </message>
    <message>
        <source>The list was sent. To verify it, start the upload on the receiver (STB to PC) now.</source>
        <translation>La lista se ha enviado. Para verificarla, inicie ahora la carga en el receptor (STB to PC).</translation>
    </message>
    <message>
        <source>The list was sent but not verified: %1</source>
        <translation>La lista se ha enviado, pero no se ha verificado: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>The receiver holds exactly this list.</source>
        <translation>El receptor contiene exactamente esta lista.</translation>
    </message>
    <message>
        <source>The receiver does not hold the list you sent: %1.</source>
        <translation>El receptor no contiene la lista enviada: %1.</translation>
    </message>
    <message>
        <source>The list received back cannot be read:
%1</source>
        <translation>No se puede leer la lista recibida de vuelta:
%1</translation>
    </message>
    <message>
        <source>Compare with a backup</source>
        <translation>Comparar con una copia de seguridad</translation>
    </message>
    <message>
        <source>The open list is the same as the backup %1.</source>
        <translation>La lista abierta es igual a la copia de seguridad %1.</translation>
    </message>
    <message>
        <source>From the backup %1 to the open list: %2.</source>
        <translation>De la copia de seguridad %1 a la lista abierta: %2.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Open a list first.</source>
        <translation>Abra primero una lista.</translation>
    </message>
    <message>
        <source>Compare the open list with</source>
        <translation>Comparar la lista abierta con</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Listas de canales (*.qnf *.v3q *.fast *.raw);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The open list and %1 are the same.</source>
        <translation>La lista abierta y %1 son iguales.</translation>
    </message>
    <message>
        <source>From the open list to %1: %2.</source>
        <translation>De la lista abierta a %1: %2.</translation>
    </message>
    <message>
        <source>Video services (%1)</source>
        <translation>Canales de vídeo (%1)</translation>
    </message>
    <message>
        <source>Audio services (%1)</source>
        <translation>Canales de audio (%1)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>%1: the port %2 could not be opened</source>
        <translation>%1: no se pudo abrir el puerto %2</translation>
    </message>
    <message>
        <source>%1: the port could not be opened.

%2</source>
        <translation>%1: no se pudo abrir el puerto.

%2</translation>
    </message>
    <message>
        <source>%1: the transfer failed</source>
        <translation>%1: la transferencia ha fallado</translation>
    </message>
    <message>
        <source>%1:
%2</source>
        <translation>%1:
%2</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <translation>%1: cancelado</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) matched the reference</source>
        <translation>
            <numerusform>%n canal coincide con la referencia</numerusform>
            <numerusform>%n canales coinciden con la referencia</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 renamed, matched by their numbers)</source>
        <translation> (%1 renombrados, emparejados por sus números)</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have removed.</source>
        <translation>
            <numerusform>%n canal que la referencia no tiene, eliminado.</numerusform>
            <numerusform>%n canales que la referencia no tiene, eliminados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) it does not have kept after the matched ones.</source>
        <translation>
            <numerusform>%n canal que la referencia no tiene, conservado tras los emparejados.</numerusform>
            <numerusform>%n canales que la referencia no tiene, conservados tras los emparejados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) of the reference not in this list.</source>
        <translation>
            <numerusform>%n canal de la referencia no está en esta lista.</numerusform>
            <numerusform>%n canales de la referencia no están en esta lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel number(s) taken from the reference.</source>
        <translation>
            <numerusform>%n número de canal tomado de la referencia.</numerusform>
            <numerusform>%n números de canal tomados de la referencia.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Favourites: %n entry(s) carried over, %1 left out (their service did not match).</source>
        <translation>
            <numerusform>Favoritos: %n entrada trasladada, %1 omitidas (su canal no coincidía).</numerusform>
            <numerusform>Favoritos: %n entradas trasladadas, %1 omitidas (su canal no coincidía).</numerusform>
        </translation>
    </message>
    <message>
        <source>(row %1: none)</source>
        <translation>(fila %1: ninguno)</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>; click to set or clear</source>
        <translation>; haga clic para activar o desactivar</translation>
    </message>
    <message>
        <source>; F2 or double-click to change</source>
        <translation>; F2 o doble clic para cambiar</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>The provider's row, as services refer to it</source>
        <translation>La fila del proveedor, tal como la referencian los canales</translation>
    </message>
    <message>
        <source>How many services name this provider</source>
        <translation>Cuántos canales indican este proveedor</translation>
    </message>
    <message>
        <source>The network's row, as transport streams refer to it</source>
        <translation>La fila de la red, tal como la referencian los transpondedores</translation>
    </message>
    <message>
        <source>The transport stream's row, as services refer to it</source>
        <translation>La fila del transpondedor, tal como la referencian los canales</translation>
    </message>
    <message>
        <source>How many services are on this transport stream</source>
        <translation>Cuántos canales hay en este transpondedor</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>The antenna position 0..15</source>
        <translation>La posición de la antena 0..15</translation>
    </message>
    <message>
        <source>it is larger than any list</source>
        <translation>es mayor que cualquier lista</translation>
    </message>
    <message>
        <source>the list from the file "%1"</source>
        <translation>la lista del archivo "%1"</translation>
    </message>
    <message>
        <source>the list read from the receiver image "%1"</source>
        <translation>la lista leída de la imagen del receptor "%1"</translation>
    </message>
    <message>
        <source>the list received from the receiver on %1</source>
        <translation>la lista recibida del receptor el %1</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>una lista nueva</translation>
    </message>
    <message>
        <source>The recovery copy was not written: %1</source>
        <translation>No se ha escrito la copia de recuperación: %1</translation>
    </message>
    <message>
        <source>The editor did not end cleanly last time (it crashed or was stopped).</source>
        <translation>La última vez el editor no se cerró correctamente (se bloqueó o se detuvo).</translation>
    </message>
    <message>
        <source>

It left a recovery copy that cannot be read:
%1
(%2)</source>
        <translation>

Dejó una copia de recuperación que no se puede leer:
%1
(%2)</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 cambio</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 cambios</translation>
    </message>
    <message>
        <source>

It left a recovery copy of %1 with unsaved changes (%2), written at %3.

Restore it? The list opens as unsaved; save it to keep it.</source>
        <translation>

Dejó una copia de recuperación de %1 con cambios sin guardar (%2), escrita el %3.

¿Restaurarla? La lista se abre como no guardada; guárdela para conservarla.</translation>
    </message>
    <message>
        <source>Restore unsaved changes</source>
        <translation>Restaurar los cambios sin guardar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The channel list "%1" has changes that are not saved.
Save them first?</source>
        <translation>La lista de canales "%1" tiene cambios sin guardar.
¿Guardarlos primero?</translation>
    </message>
    <message>
        <source>Open receiver image</source>
        <translation>Abrir imagen del receptor</translation>
    </message>
    <message>
        <source>"%1" is a receiver memory image. It does not say which receiver it comes from: choose the model and the configuration variant.</source>
        <translation>"%1" es una imagen de la memoria del receptor. No indica de qué receptor procede: elija el modelo y la variante de configuración.</translation>
    </message>
    <message>
        <source>Model and variant of this list</source>
        <translation>Modelo y variante de esta lista</translation>
    </message>
    <message>
        <source>The receiver model "%1" is checked against and sent to, and the configuration variant of its download image. The settings give only what new lists start with.</source>
        <translation>El modelo de receptor con el que se comprueba "%1" y al que se envía, y la variante de configuración de su imagen de descarga. La configuración solo indica los valores iniciales de las listas nuevas.</translation>
    </message>
    <message>
        <source>The receiver model (0..5)</source>
        <translation>El modelo de receptor (0..5)</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>La variante de configuración del área de ajustes del receptor</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modelo:</translation>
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
        <translation>la lista enviada el %1</translation>
    </message>
    <message>
        <source>the list received at %1</source>
        <translation>la lista recibida el %1</translation>
    </message>
    <message>
        <source>the backup of %1</source>
        <translation>la copia de seguridad del %1</translation>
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
        <translation>Word A del canal: un valor del receptor, se conserva sin cambios</translation>
    </message>
    <message>
        <source>Word B</source>
        <translation>Word B</translation>
    </message>
    <message>
        <source>Service word B: a receiver value, carried through unchanged</source>
        <translation>Word B del canal: un valor del receptor, se conserva sin cambios</translation>
    </message>
    <message>
        <source>Word C</source>
        <translation>Word C</translation>
    </message>
    <message>
        <source>Service word C: a receiver value, carried through unchanged</source>
        <translation>Word C del canal: un valor del receptor, se conserva sin cambios</translation>
    </message>
    <message>
        <source>Word D</source>
        <translation>Word D</translation>
    </message>
    <message>
        <source>Service word D: a receiver value, carried through unchanged</source>
        <translation>Word D del canal: un valor del receptor, se conserva sin cambios</translation>
    </message>
    <message>
        <source>Word G</source>
        <translation>Word G</translation>
    </message>
    <message>
        <source>Service word G: a receiver value, carried through unchanged</source>
        <translation>Word G del canal: un valor del receptor, se conserva sin cambios</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>The service's 0..15 value: the high four bits of its flag byte</source>
        <translation>El valor 0..15 del canal: los cuatro bits altos de su byte de flags</translation>
    </message>
    <message>
        <source>Flag 3</source>
        <translation>Flag 3</translation>
    </message>
    <message>
        <source>Bit 3 of the service's flag byte</source>
        <translation>Bit 3 del byte de flags del canal</translation>
    </message>
    <message>
        <source>Flag 1</source>
        <translation>Flag 1</translation>
    </message>
    <message>
        <source>Bit 1 of the service's flag byte</source>
        <translation>Bit 1 del byte de flags del canal</translation>
    </message>
    <message>
        <source>Flag 0</source>
        <translation>Flag 0</translation>
    </message>
    <message>
        <source>Bit 0 of the service's flag byte</source>
        <translation>Bit 0 del byte de flags del canal</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>The transport stream the service belongs to</source>
        <translation>El transpondedor al que pertenece el canal</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>The service's provider</source>
        <translation>El proveedor del canal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The service's name; the receiver keeps 19 characters (29 on model 2)</source>
        <translation>El nombre del canal; el receptor guarda 19 caracteres (29 en el modelo 2)</translation>
    </message>
    <message>
        <source>Ch.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>The service's number in its list (blank: none); models 3, 4 and 5 place the service in its list by it</source>
        <translation>El número del canal en su lista (vacío: ninguno); los modelos 3, 4 y 5 colocan el canal en su lista según este número</translation>
    </message>
    <message>
        <source>Word E</source>
        <translation>Word E</translation>
    </message>
    <message>
        <source>Service word E: read from receiver images only, written as 0x2000</source>
        <translation>Word E del canal: solo se lee de imágenes del receptor, se escribe como 0x2000</translation>
    </message>
    <message>
        <source>Word F</source>
        <translation>Word F</translation>
    </message>
    <message>
        <source>Service word F: read from receiver images only, written as 0x2000</source>
        <translation>Word F del canal: solo se lee de imágenes del receptor, se escribe como 0x2000</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Flag 2</translation>
    </message>
    <message>
        <source>Bit 2 of the flag byte: read from receiver images, always set when written</source>
        <translation>Bit 2 del byte de flags: se lee de imágenes del receptor, siempre activado al escribir</translation>
    </message>
    <message>
        <source>Byte A</source>
        <translation>Byte A</translation>
    </message>
    <message>
        <source>Service byte A: read from receiver images only, written as 0xFF</source>
        <translation>Byte A del canal: solo se lee de imágenes del receptor, se escribe como 0xFF</translation>
    </message>
    <message>
        <source>Byte B</source>
        <translation>Byte B</translation>
    </message>
    <message>
        <source>Service byte B: read from receiver images only, written as 0xFF</source>
        <translation>Byte B del canal: solo se lee de imágenes del receptor, se escribe como 0xFF</translation>
    </message>
    <message>
        <source>TS word C: a receiver value (first column of the TS line)</source>
        <translation>Word C del TS: un valor del receptor (primera columna de la línea TS)</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>The network the transport stream belongs to</source>
        <translation>La red a la que pertenece el transpondedor</translation>
    </message>
    <message>
        <source>Long A</source>
        <translation>Long A</translation>
    </message>
    <message>
        <source>TS number A: a receiver value</source>
        <translation>Número A del TS: un valor del receptor</translation>
    </message>
    <message>
        <source>Long B</source>
        <translation>Long B</translation>
    </message>
    <message>
        <source>TS number B: a receiver value</source>
        <translation>Número B del TS: un valor del receptor</translation>
    </message>
    <message>
        <source>TS byte A: a receiver value</source>
        <translation>Byte A del TS: un valor del receptor</translation>
    </message>
    <message>
        <source>TS byte B: a receiver value</source>
        <translation>Byte B del TS: un valor del receptor</translation>
    </message>
    <message>
        <source>TS word A: a receiver value</source>
        <translation>Word A del TS: un valor del receptor</translation>
    </message>
    <message>
        <source>TS word B: a receiver value</source>
        <translation>Word B del TS: un valor del receptor</translation>
    </message>
    <message>
        <source>TS word D: read from and written to receiver images; not in the text</source>
        <translation>Word D del TS: se lee y se escribe en imágenes del receptor; no está en el texto</translation>
    </message>
    <message>
        <source>TS word E: read from and written to receiver images; not in the text</source>
        <translation>Word E del TS: se lee y se escribe en imágenes del receptor; no está en el texto</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>Antenna number: a receiver value (blank: never set, all ones)</source>
        <translation>Número de la antena: un valor del receptor (vacío: nunca asignado, todos los bits a uno)</translation>
    </message>
    <message>
        <source>Antenna word A: a receiver value</source>
        <translation>Word A de la antena: un valor del receptor</translation>
    </message>
    <message>
        <source>Antenna word B: a receiver value</source>
        <translation>Word B de la antena: un valor del receptor</translation>
    </message>
    <message>
        <source>Antenna byte A: a receiver value</source>
        <translation>Byte A de la antena: un valor del receptor</translation>
    </message>
    <message>
        <source>Antenna byte B: a receiver value</source>
        <translation>Byte B de la antena: un valor del receptor</translation>
    </message>
    <message>
        <source>Byte C</source>
        <translation>Byte C</translation>
    </message>
    <message>
        <source>Antenna byte C: a receiver value</source>
        <translation>Byte C de la antena: un valor del receptor</translation>
    </message>
    <message>
        <source>Byte D</source>
        <translation>Byte D</translation>
    </message>
    <message>
        <source>Antenna byte D: a receiver value</source>
        <translation>Byte D de la antena: un valor del receptor</translation>
    </message>
    <message>
        <source>The antenna's name</source>
        <translation>El nombre de la antena</translation>
    </message>
    <message>
        <source>The provider's name; the receiver keeps 19 characters</source>
        <translation>El nombre del proveedor; el receptor guarda 19 caracteres</translation>
    </message>
    <message>
        <source>The network's name; the receiver keeps 19 characters</source>
        <translation>El nombre de la red; el receptor guarda 19 caracteres</translation>
    </message>
    <message>
        <source>Network word A: travels between receiver images only</source>
        <translation>Word A de la red: solo se transfiere entre imágenes del receptor</translation>
    </message>
    <message>
        <source>Network word B: travels between receiver images only</source>
        <translation>Word B de la red: solo se transfiere entre imágenes del receptor</translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>&amp;Smaller</source>
        <translation>Más &amp;pequeño</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Larger</source>
        <translation>Más &amp;grande</translation>
    </message>
    <message>
        <source>L&amp;argest</source>
        <translation>&amp;Máximo</translation>
    </message>
</context>
<context>
    <name>bv3::editor::BackupsDialog</name>
    <message>
        <source>Backups of the receiver's lists</source>
        <translation>Copias de seguridad de las listas del receptor</translation>
    </message>
    <message>
        <source>No list has been received yet. Every list received from the receiver is kept here, the newest %1.</source>
        <translation>Todavía no se ha recibido ninguna lista. Cada lista recibida del receptor se guarda aquí, las %1 más recientes.</translation>
    </message>
    <message>
        <source>Every list received from the receiver is kept, the newest %1, in %2.</source>
        <translation>Cada lista recibida del receptor se guarda, las %1 más recientes, en %2.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open the backup as the list to edit</source>
        <translation>Abre la copia de seguridad como lista para editar</translation>
    </message>
    <message>
        <source>&amp;Compare with open list</source>
        <translation>&amp;Comparar con la lista abierta</translation>
    </message>
    <message>
        <source>Show what differs between the backup and the open list</source>
        <translation>Muestra las diferencias entre la copia de seguridad y la lista abierta</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiffDialog</name>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
</context>
<context>
    <name>bv3::editor::DiskChangeGuard</name>
    <message>
        <source>File changed on disk</source>
        <translation>Archivo modificado en el disco</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>"%1" was changed on the disk by another program since this editor opened or saved it.</source>
        <translation>Otro programa ha modificado "%1" en el disco desde que este editor lo abrió o lo guardó.</translation>
    </message>
    <message>
        <source>

Reload it (your unsaved changes here are lost), overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

¿Recargarlo (se pierden los cambios sin guardar de aquí), sobrescribirlo con la lista mostrada aquí (se pierden los otros cambios) o guardar la lista mostrada aquí con otro nombre?</translation>
    </message>
    <message>
        <source>

Reload it, overwrite it with the list shown here (the other changes are lost), or save the list shown here under another name?</source>
        <translation>

¿Recargarlo, sobrescribirlo con la lista mostrada aquí (se pierden los otros cambios) o guardar la lista mostrada aquí con otro nombre?</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouriteTableModel</name>
    <message>
        <source>The receiver's service number %1 stands for no service of this list</source>
        <translation>El número de servicio %1 del receptor no corresponde a ningún canal de esta lista</translation>
    </message>
    <message>
        <source>(no such service)</source>
        <translation>(canal inexistente)</translation>
    </message>
    <message>
        <source>Row %1 of the service list</source>
        <translation>Fila %1 de la lista de canales</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Position in the favourite list</source>
        <translation>Posición en la lista de favoritos</translation>
    </message>
    <message>
        <source>The receiver's service number, as stored</source>
        <translation>El número de servicio del receptor, tal como está guardado</translation>
    </message>
    <message>
        <source>The service the entry stands for</source>
        <translation>El canal al que corresponde la entrada</translation>
    </message>
</context>
<context>
    <name>bv3::editor::FavouritesView</name>
    <message>
        <source>Add selected servi&amp;ces</source>
        <translation>Añadir &amp;canales seleccionados</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>M&amp;ove up</source>
        <translation>Mover &amp;arriba</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Mover aba&amp;jo</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Favoritos de vídeo</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Favoritos de audio</translation>
    </message>
    <message>
        <source>Group 0 holds video services, group 1 audio services</source>
        <translation>El grupo 0 contiene los canales de vídeo; el grupo 1, los de audio</translation>
    </message>
    <message>
        <source>List %1</source>
        <translation>Lista %1</translation>
    </message>
    <message>
        <source>The favourite list; lists 1 to 3 exist only on models 1 and 4</source>
        <translation>La lista de favoritos; las listas 1 a 3 solo existen en los modelos 1 y 4</translation>
    </message>
    <message>
        <source>Add the services selected in the video or audio tab after the current entry</source>
        <translation>Añade los canales seleccionados en la pestaña de vídeo o audio después de la entrada actual</translation>
    </message>
    <message>
        <source>Remove the selected entries from this list</source>
        <translation>Quita las entradas seleccionadas de esta lista</translation>
    </message>
    <message>
        <source>Move the selected entries up by one (Ctrl+Up; Ctrl+Home: to the top)</source>
        <translation>Sube una posición las entradas seleccionadas (Ctrl+Up; Ctrl+Home: al principio)</translation>
    </message>
    <message>
        <source>Move the selected entries down by one (Ctrl+Down; Ctrl+End: to the bottom)</source>
        <translation>Baja una posición las entradas seleccionadas (Ctrl+Down; Ctrl+End: al final)</translation>
    </message>
    <message>
        <source>The entries of the chosen favourite list, in the receiver's order; drag entries to move them</source>
        <translation>Las entradas de la lista de favoritos elegida, en el orden del receptor; arrastre las entradas para moverlas</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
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
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Incidencia</translation>
    </message>
    <message>
        <source>What the checks find in the list for the receiver model; double-click to go to the row</source>
        <translation>Lo que detectan las comprobaciones en la lista para el modelo de receptor; doble clic para ir a la fila</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>Findings: none</source>
        <translation>Incidencias: ninguna</translation>
    </message>
    <message>
        <source>Findings: %1, %2</source>
        <translation>Incidencias: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>bv3::editor::MainWindow</name>
    <message>
        <source>The video services in the receiver's order; drag rows to move them</source>
        <translation>Los canales de vídeo en el orden del receptor; arrastre las filas para moverlas</translation>
    </message>
    <message>
        <source>The audio services in the receiver's order; drag rows to move them</source>
        <translation>Los canales de audio en el orden del receptor; arrastre las filas para moverlas</translation>
    </message>
    <message>
        <source>Vi&amp;deo</source>
        <translation>&amp;Vídeo</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>Favo&amp;urites</source>
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>&amp;Providers</source>
        <translation>&amp;Proveedores</translation>
    </message>
    <message>
        <source>&amp;Networks</source>
        <translation>&amp;Redes</translation>
    </message>
    <message>
        <source>&amp;TS</source>
        <translation>&amp;TS</translation>
    </message>
    <message>
        <source>Antenna&amp;s</source>
        <translation>A&amp;ntenas</translation>
    </message>
    <message>
        <source>Receiver sett&amp;ings</source>
        <translation>&amp;Configuración del receptor</translation>
    </message>
    <message>
        <source>Video services</source>
        <translation>Canales de vídeo</translation>
    </message>
    <message>
        <source>Audio services</source>
        <translation>Canales de audio</translation>
    </message>
    <message>
        <source>Favourite lists</source>
        <translation>Listas de favoritos</translation>
    </message>
    <message>
        <source>Providers</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Networks</source>
        <translation>Redes</translation>
    </message>
    <message>
        <source>Transport streams</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <source>Antenna positions</source>
        <translation>Posiciones de antena</translation>
    </message>
    <message>
        <source>The receiver's 44 menu settings</source>
        <translation>Los 44 ajustes de menú del receptor</translation>
    </message>
    <message>
        <source>Services against what the receiver model holds, and the check findings</source>
        <translation>Los canales frente a la capacidad del modelo de receptor, y las incidencias de las comprobaciones</translation>
    </message>
    <message>
        <source>(received list)</source>
        <translation>(lista recibida)</translation>
    </message>
    <message>
        <source>Video #%1</source>
        <translation>Vídeo n.º %1</translation>
    </message>
    <message>
        <source>Audio #%1</source>
        <translation>Audio n.º %1</translation>
    </message>
    <message>
        <source>%1, List %2, #%3</source>
        <translation>%1, lista %2, n.º %3</translation>
    </message>
    <message>
        <source>Video favourites</source>
        <translation>Favoritos de vídeo</translation>
    </message>
    <message>
        <source>Audio favourites</source>
        <translation>Favoritos de audio</translation>
    </message>
    <message>
        <source>Providers, row %1</source>
        <translation>Proveedores, fila %1</translation>
    </message>
    <message>
        <source>Networks, row %1</source>
        <translation>Redes, fila %1</translation>
    </message>
    <message>
        <source>TS, row %1</source>
        <translation>TS, fila %1</translation>
    </message>
    <message>
        <source>Antennas, position %1</source>
        <translation>Antenas, posición %1</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Configuración del receptor</translation>
    </message>
    <message>
        <source>No list open</source>
        <translation>Ninguna lista abierta</translation>
    </message>
    <message>
        <source>model %1: video %2 of %3, audio %4 of %3, %5 of %6 services; %7, %8</source>
        <translation>modelo %1: vídeo %2 de %3, audio %4 de %3, %5 de %6 canales; %7, %8</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Delete the selected provider (Del)</source>
        <translation>Elimina el proveedor seleccionado (Supr)</translation>
    </message>
    <message>
        <source>Delete the selected network (Del)</source>
        <translation>Elimina la red seleccionada (Supr)</translation>
    </message>
    <message>
        <source>Delete the selected services (Del)</source>
        <translation>Elimina los canales seleccionados (Supr)</translation>
    </message>
    <message>
        <source>%1[*] - BV3 channel editor</source>
        <translation>%1[*] - Editor de canales BV3</translation>
    </message>
    <message>
        <source>BV3 channel editor</source>
        <translation>Editor de canales BV3</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message numerus="yes">
        <source>%n service(s) cut: select a row and paste to move them there</source>
        <translation>
            <numerusform>%n canal cortado: seleccione una fila y pegue para moverlo allí</numerusform>
            <numerusform>%n canales cortados: seleccione una fila y pegue para moverlos allí</numerusform>
        </translation>
    </message>
    <message>
        <source>This column does not sort the list; name, provider, TS and number do</source>
        <translation>Esta columna no ordena la lista; el nombre, el proveedor, el TS y el número sí</translation>
    </message>
    <message numerus="yes">
        <source>No duplicates; %n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>Sin duplicados; %n nombre se repite en otros transpondedores</numerusform>
            <numerusform>Sin duplicados; %n nombres se repiten en otros transpondedores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %n duplicate(s) (the first of each is kept): Delete removes them;</source>
        <translation>
            <numerusform>%n duplicado seleccionado (se conserva el primero de cada uno): Eliminar lo quita;</numerusform>
            <numerusform>%n duplicados seleccionados (se conserva el primero de cada uno): Eliminar los quita;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) repeat on other transport streams</source>
        <translation>
            <numerusform>%n nombre se repite en otros transpondedores</numerusform>
            <numerusform>%n nombres se repiten en otros transpondedores</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot open "%1":
%2</source>
        <translation>No se puede abrir "%1":
%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The stored receiver settings were out of range:
%1</source>
        <translation>Los ajustes del receptor guardados estaban fuera de rango:
%1</translation>
    </message>
    <message>
        <source>

Open it anyway?</source>
        <translation>

¿Abrirlo de todos modos?</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Channel list (*.qnf);;Compressed channel list (*.v3q)</source>
        <translation>Lista de canales (*.qnf);;Lista de canales comprimida (*.v3q)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The list was not saved:
%1</source>
        <translation>No se ha guardado la lista:
%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>Open channel list</source>
        <translation>Abrir lista de canales</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;Channel list text (*.qnf);;Receiver images (*.raw);;All files (*)</source>
        <translation>Listas de canales (*.qnf *.v3q *.fast *.raw);;Texto de lista de canales (*.qnf);;Imágenes del receptor (*.raw);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exportar como HTML</translation>
    </message>
    <message>
        <source>HTML page (*.html)</source>
        <translation>Página HTML (*.html)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open a channel list, a compressed list or a receiver image</source>
        <translation>Abre una lista de canales, una lista comprimida o una imagen del receptor</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the list (the previous file is kept as .bak)</source>
        <translation>Guarda la lista (el archivo anterior se conserva como .bak)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the list under another name, as text or compressed</source>
        <translation>Guarda la lista con otro nombre, como texto o comprimida</translation>
    </message>
    <message>
        <source>Export as &amp;CSV...</source>
        <translation>Exportar como CS&amp;V...</translation>
    </message>
    <message>
        <source>Write the services as a table for a spreadsheet</source>
        <translation>Escribe los canales como tabla para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Export as &amp;HTML...</source>
        <translation>Exportar como &amp;HTML...</translation>
    </message>
    <message>
        <source>Write a printable list of the services</source>
        <translation>Escribe una lista imprimible de los canales</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the list of services</source>
        <translation>Imprime la lista de canales</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close the editor (asks about unsaved changes)</source>
        <translation>Cierra el editor (pregunta por los cambios sin guardar)</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Recibir</translation>
    </message>
    <message>
        <source>Read the list from the receiver over the serial line</source>
        <translation>Lee la lista del receptor por la línea serie</translation>
    </message>
    <message>
        <source>Sen&amp;d</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Check the list, build the download image and send it to the receiver</source>
        <translation>Comprueba la lista, genera la imagen de descarga y la envía al receptor</translation>
    </message>
    <message>
        <source>S&amp;ettings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>Port, rate, header ID, encoder, and the model and variant new lists start with</source>
        <translation>Puerto, velocidad, ID de cabecera, codificador, y el modelo y la variante con que empiezan las listas nuevas</translation>
    </message>
    <message>
        <source>&amp;Model and variant of this list...</source>
        <translation>&amp;Modelo y variante de esta lista...</translation>
    </message>
    <message>
        <source>The receiver model the open list is checked against and sent to, and its configuration variant</source>
        <translation>El modelo de receptor con el que se comprueba la lista abierta y al que se envía, y su variante de configuración</translation>
    </message>
    <message>
        <source>Take back the last change</source>
        <translation>Deshace el último cambio</translation>
    </message>
    <message>
        <source>Do the undone change again</source>
        <translation>Vuelve a aplicar el cambio deshecho</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Cortar</translation>
    </message>
    <message>
        <source>Mark the selected services to move them (paste puts them at the selected row)</source>
        <translation>Marca los canales seleccionados para moverlos (Pegar los coloca en la fila seleccionada)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Move the cut services to the selected row</source>
        <translation>Mueve los canales cortados a la fila seleccionada</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected services</source>
        <translation>Elimina los canales seleccionados</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Re&amp;nombrar</translation>
    </message>
    <message>
        <source>Rename the current service in place</source>
        <translation>Cambia el nombre del canal actual en la propia tabla</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Mover &amp;arriba</translation>
    </message>
    <message>
        <source>Move the selected services up by one</source>
        <translation>Sube una posición los canales seleccionados</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Mover aba&amp;jo</translation>
    </message>
    <message>
        <source>Move the selected services down by one</source>
        <translation>Baja una posición los canales seleccionados</translation>
    </message>
    <message>
        <source>Move to t&amp;op</source>
        <translation>Mover al &amp;inicio</translation>
    </message>
    <message>
        <source>Move the selected services to the top of the list</source>
        <translation>Mueve los canales seleccionados al principio de la lista</translation>
    </message>
    <message>
        <source>Move to &amp;bottom</source>
        <translation>Mover al &amp;final</translation>
    </message>
    <message>
        <source>Move the selected services to the bottom of the list</source>
        <translation>Mueve los canales seleccionados al final de la lista</translation>
    </message>
    <message>
        <source>Renu&amp;mber</source>
        <translation>Renu&amp;merar</translation>
    </message>
    <message>
        <source>Number the services of this tab 1, 2, 3... in their order</source>
        <translation>Numera los canales de esta pestaña 1, 2, 3... según su orden</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Show only the services whose name, provider or TS holds a text</source>
        <translation>Muestra solo los canales cuyo nombre, proveedor o TS contiene un texto</translation>
    </message>
    <message>
        <source>Select d&amp;uplicates</source>
        <translation>Seleccionar d&amp;uplicados</translation>
    </message>
    <message>
        <source>Select every service that repeats an earlier one (same kind, service words and TS)</source>
        <translation>Selecciona cada canal que repite uno anterior (mismo tipo, mismas words de servicio y mismo TS)</translation>
    </message>
    <message>
        <source>Reorder like a re&amp;ference...</source>
        <translation>Reordenar se&amp;gún una referencia...</translation>
    </message>
    <message>
        <source>Order the services like another list (after a rescan)</source>
        <translation>Ordena los canales como otra lista (tras una nueva búsqueda de canales)</translation>
    </message>
    <message>
        <source>Add pro&amp;vider...</source>
        <translation>Añadir pro&amp;veedor...</translation>
    </message>
    <message>
        <source>Add a provider at the end of the provider table</source>
        <translation>Añade un proveedor al final de la tabla de proveedores</translation>
    </message>
    <message>
        <source>Delete provider...</source>
        <translation>Eliminar proveedor...</translation>
    </message>
    <message>
        <source>Delete the selected provider, handing its services to another</source>
        <translation>Elimina el proveedor seleccionado y pasa sus canales a otro</translation>
    </message>
    <message>
        <source>Delete network...</source>
        <translation>Eliminar red...</translation>
    </message>
    <message>
        <source>Delete the selected network, handing its transport streams to another</source>
        <translation>Elimina la red seleccionada y pasa sus transpondedores a otra</translation>
    </message>
    <message>
        <source>Set provider of the se&amp;lection...</source>
        <translation>Asignar proveedor a la se&amp;lección...</translation>
    </message>
    <message>
        <source>Give every selected service one provider, chosen by name</source>
        <translation>Asigna a todos los canales seleccionados un mismo proveedor, elegido por nombre</translation>
    </message>
    <message>
        <source>Set TS of the select&amp;ion...</source>
        <translation>Asignar &amp;TS a la selección...</translation>
    </message>
    <message>
        <source>Put every selected service on one transport stream, chosen by name</source>
        <translation>Coloca todos los canales seleccionados en un mismo transpondedor, elegido por nombre</translation>
    </message>
    <message>
        <source>Show ra&amp;w columns</source>
        <translation>Mostrar columnas en b&amp;ruto</translation>
    </message>
    <message>
        <source>Show the raw service words and bytes</source>
        <translation>Muestra las words y los bytes en bruto de los canales</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Next tab</source>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>Find: name, provider or TS</source>
        <translation>Buscar: nombre, proveedor o TS</translation>
    </message>
    <message>
        <source>Shows only the services that hold this text; the order stays the receiver's (Ctrl+F)</source>
        <translation>Muestra solo los canales que contienen este texto; el orden sigue siendo el del receptor (Ctrl+F)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Receiver</source>
        <translation>&amp;Receptor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>S&amp;ort by</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Channel number</source>
        <translation>Número de canal</translation>
    </message>
    <message>
        <source>Sort the selected services (or the whole tab) by %1; equal ones keep their order</source>
        <translation>Ordena los canales seleccionados (o toda la pestaña) por %1; los iguales conservan su orden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Findings panel</source>
        <translation>Panel de in&amp;cidencias</translation>
    </message>
    <message>
        <source>Show or hide the findings of the checks</source>
        <translation>Muestra u oculta las incidencias de las comprobaciones</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>The open list stays on model %1; Receiver &gt; Model and variant of this list changes it</source>
        <translation>La lista abierta sigue en el modelo %1; se cambia en Receptor &gt; Modelo y variante de esta lista</translation>
    </message>
    <message>
        <source>Model and variant</source>
        <translation>Modelo y variante</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Cannot create a scratch folder: %1</source>
        <translation>No se puede crear una carpeta temporal: %1</translation>
    </message>
    <message>
        <source>Nothing was received</source>
        <translation>No se ha recibido nada</translation>
    </message>
    <message>
        <source>The received image cannot be read:
%1</source>
        <translation>No se puede leer la imagen recibida:
%1</translation>
    </message>
    <message>
        <source>Received the list from the receiver</source>
        <translation>Lista recibida del receptor</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>The list cannot be sent while an error stands:
%1</source>
        <translation>No se puede enviar la lista mientras haya un error:
%1</translation>
    </message>
    <message numerus="yes">
        <source>The list holds %n warning(s):

%1</source>
        <translation>
            <numerusform>La lista contiene %n aviso:

%1</numerusform>
            <numerusform>La lista contiene %n avisos:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>
... and %1 more (see the Findings panel)</source>
        <translation>
... y %1 más (vea el panel Incidencias)</translation>
    </message>
    <message>
        <source>

Send it to the receiver as it is?</source>
        <translation>

¿Enviarla al receptor tal como está?</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>No enviada</translation>
    </message>
    <message>
        <source>The download image was not built:
%1</source>
        <translation>No se ha generado la imagen de descarga:
%1</translation>
    </message>
    <message>
        <source>Sent the list to the receiver</source>
        <translation>Lista enviada al receptor</translation>
    </message>
    <message>
        <source>The list was not sent</source>
        <translation>No se ha enviado la lista</translation>
    </message>
    <message>
        <source>Reference list</source>
        <translation>Lista de referencia</translation>
    </message>
    <message>
        <source>Channel lists (*.qnf *.v3q *.fast *.raw);;All files (*)</source>
        <translation>Listas de canales (*.qnf *.v3q *.fast *.raw);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Reordenar según una referencia</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The recovery copy cannot be restored:
%1</source>
        <translation>No se puede restaurar la copia de recuperación:
%1</translation>
    </message>
    <message>
        <source>Restored the unsaved changes; save the list to keep them</source>
        <translation>Cambios sin guardar restaurados; guarde la lista para conservarlos</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>Recargado %1</translation>
    </message>
    <message>
        <source>Add provider</source>
        <translation>Añadir proveedor</translation>
    </message>
    <message>
        <source>Name of the new provider:</source>
        <translation>Nombre del nuevo proveedor:</translation>
    </message>
    <message>
        <source>Delete provider</source>
        <translation>Eliminar proveedor</translation>
    </message>
    <message>
        <source>Delete network</source>
        <translation>Eliminar red</translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n service(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" es el único proveedor y %n canal hace referencia a él: ningún otro puede hacerse cargo.</numerusform>
            <numerusform>"%1" es el único proveedor y %n canales hacen referencia a él: ningún otro puede hacerse cargo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>"%1" is the only one, and %n transport stream(s) refer to it: nothing could take them over.</source>
        <translation>
            <numerusform>"%1" es la única red y %n transpondedor hace referencia a ella: ninguna otra puede hacerse cargo.</numerusform>
            <numerusform>"%1" es la única red y %n transpondedores hacen referencia a ella: ninguna otra puede hacerse cargo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the provider "%1"? %n service(s) name it; which provider takes them over?</source>
        <translation>
            <numerusform>¿Eliminar el proveedor "%1"? %n canal lo indica; ¿qué proveedor se hace cargo de él?</numerusform>
            <numerusform>¿Eliminar el proveedor "%1"? %n canales lo indican; ¿qué proveedor se hace cargo de ellos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the network "%1"? %n transport stream(s) on it; which network takes them over?</source>
        <translation>
            <numerusform>¿Eliminar la red "%1"? %n transpondedor está en ella; ¿qué red se hace cargo de él?</numerusform>
            <numerusform>¿Eliminar la red "%1"? %n transpondedores están en ella; ¿qué red se hace cargo de ellos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the provider "%1"? No service names it.</source>
        <translation>¿Eliminar el proveedor "%1"? Ningún canal lo indica.</translation>
    </message>
    <message>
        <source>Delete the network "%1"? No transport stream is on it.</source>
        <translation>¿Eliminar la red "%1"? No hay ningún transpondedor en ella.</translation>
    </message>
    <message>
        <source>Set provider</source>
        <translation>Asignar proveedor</translation>
    </message>
    <message>
        <source>Set TS</source>
        <translation>Asignar TS</translation>
    </message>
    <message>
        <source>The list has no providers.</source>
        <translation>La lista no tiene proveedores.</translation>
    </message>
    <message>
        <source>The list has no transport streams.</source>
        <translation>La lista no tiene transpondedores.</translation>
    </message>
    <message numerus="yes">
        <source>The provider of the %n selected service(s):</source>
        <translation>
            <numerusform>El proveedor del canal seleccionado (%n):</numerusform>
            <numerusform>El proveedor de los %n canales seleccionados:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The transport stream of the %n selected service(s):</source>
        <translation>
            <numerusform>El transpondedor del canal seleccionado (%n):</numerusform>
            <numerusform>El transpondedor de los %n canales seleccionados:</numerusform>
        </translation>
    </message>
    <message>
        <source>Add favourites</source>
        <translation>Añadir favoritos</translation>
    </message>
    <message>
        <source>Select the services to add in the %1 tab first.</source>
        <translation>Seleccione primero los canales que desea añadir en la pestaña %1.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Parts of the list</source>
        <translation>Partes de la lista</translation>
    </message>
    <message>
        <source>Entries of the favourite list</source>
        <translation>Entradas de la lista de favoritos</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Counts and findings</source>
        <translation>Recuentos e incidencias</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Add to &amp;favourites</source>
        <translation>Añadir a favorito&amp;s</translation>
    </message>
    <message>
        <source>Favourite list &amp;%1</source>
        <translation>Lista de favoritos &amp;%1</translation>
    </message>
</context>
<context>
    <name>bv3::editor::MenuSettingsForm</name>
    <message>
        <source>Value 5: the receiver's time of day (stored as hours x 100 + minutes)</source>
        <translation>Valor 5: la hora del día del receptor (guardada como horas x 100 + minutos)</translation>
    </message>
    <message>
        <source>Value &amp;5 (time):</source>
        <translation>Valor &amp;5 (hora):</translation>
    </message>
    <message>
        <source>Receiver setting %1 (%2..%3)</source>
        <translation>Ajuste del receptor %1 (%2..%3)</translation>
    </message>
    <message>
        <source>Value %1:</source>
        <translation>Valor %1:</translation>
    </message>
    <message>
        <source>Value 5 holds %1, which is no time of day; setting a time replaces it</source>
        <translation>El valor 5 contiene %1, que no es una hora del día; al establecer una hora se sustituye</translation>
    </message>
</context>
<context>
    <name>bv3::editor::ReorderDialog</name>
    <message>
        <source>&amp;Remove the services the reference does not have</source>
        <translation>&amp;Quitar los canales que la referencia no tiene</translation>
    </message>
    <message>
        <source>&amp;Carry the reference's favourites over</source>
        <translation>&amp;Trasladar los favoritos de la referencia</translation>
    </message>
    <message>
        <source>Reorder like a reference</source>
        <translation>Reordenar según una referencia</translation>
    </message>
    <message>
        <source>The services are put into the order of "%1". They are matched by kind, name and transport stream; a renamed service by its service numbers and transport stream.</source>
        <translation>Los canales se colocan en el orden de "%1". Se emparejan por tipo, nombre y transpondedor; un canal renombrado, por sus números de servicio y su transpondedor.</translation>
    </message>
    <message>
        <source>Unticked, they are kept after the matched ones</source>
        <translation>Si no está marcada, se conservan tras los emparejados</translation>
    </message>
    <message>
        <source>This list's favourite lists become the reference's, entry by entry where the entry's service matched; the others are left out</source>
        <translation>Las listas de favoritos de esta lista pasan a ser las de la referencia, entrada por entrada cuando el canal de la entrada se ha emparejado; las demás se omiten</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Reordenar</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SendPreviewDialog</name>
    <message>
        <source>&amp;Verify after sending (receive the list again and compare)</source>
        <translation>&amp;Verificar tras el envío (recibir la lista de nuevo y comparar)</translation>
    </message>
    <message>
        <source>Send to the receiver</source>
        <translation>Enviar al receptor</translation>
    </message>
    <message>
        <source>After the download, receive the list from the receiver again and show whether it holds exactly this list</source>
        <translation>Tras la descarga, recibe de nuevo la lista del receptor y muestra si contiene exactamente esta lista</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>What the send changes</source>
        <translation>Lo que cambia el envío</translation>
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
        <translation>Las listas de favoritos de este grupo que contienen el canal (las listas de la pestaña Favoritos)</translation>
    </message>
    <message>
        <source>Position in the receiver's list</source>
        <translation>Posición en la lista del receptor</translation>
    </message>
</context>
<context>
    <name>bv3::editor::SettingsDialog</name>
    <message>
        <source>&amp;Keep favourite entries as they are</source>
        <translation>Mantener las entradas de favoritos &amp;tal cual</translation>
    </message>
    <message>
        <source>Receiver settings</source>
        <translation>Configuración del receptor</translation>
    </message>
    <message>
        <source>The serial port the receiver is connected to: Com1..Com4 or a device</source>
        <translation>El puerto serie al que está conectado el receptor: Com1..Com4 o un dispositivo</translation>
    </message>
    <message>
        <source>The line rate the receiver is set to</source>
        <translation>La velocidad de línea configurada en el receptor</translation>
    </message>
    <message>
        <source>The receiver model (0..5): decides capacities and how channel numbers are kept</source>
        <translation>El modelo de receptor (0..5): determina las capacidades y cómo se guardan los números de canal</translation>
    </message>
    <message>
        <source>The configuration variant of the receiver's settings area</source>
        <translation>La variante de configuración del área de ajustes del receptor</translation>
    </message>
    <message>
        <source>The header ID written into the download image (decimal or 0x-hex)</source>
        <translation>El ID de cabecera que se escribe en la imagen de descarga (decimal o hexadecimal 0x)</translation>
    </message>
    <message>
        <source>The encoder library that builds the download image</source>
        <translation>La biblioteca de codificación que genera la imagen de descarga</translation>
    </message>
    <message>
        <source>Off (the default): a renumbering, sort, move or delete rewrites the favourite entries so that each keeps naming its service.
On: the entries stay as they are, and the findings show each one that now names another service.</source>
        <translation>Desactivado (predeterminado): al renumerar, ordenar, mover o eliminar se reescriben las entradas de favoritos para que cada una siga indicando su canal.
Activado: las entradas quedan como están y las incidencias señalan cada una de las que ahora indican otro canal.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the encoder library</source>
        <translation>Elija la biblioteca de codificación</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Baud:</source>
        <translation>&amp;Baudios:</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modelo:</translation>
    </message>
    <message>
        <source>&amp;Variant:</source>
        <translation>&amp;Variante:</translation>
    </message>
    <message>
        <source>&amp;Header ID:</source>
        <translation>&amp;ID de cabecera:</translation>
    </message>
    <message>
        <source>&amp;Encoder:</source>
        <translation>&amp;Codificador:</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoritos:</translation>
    </message>
    <message>
        <source>The header ID "%1" is not a 32-bit number (decimal or 0x-hex).</source>
        <translation>El ID de cabecera "%1" no es un número de 32 bits (decimal o hexadecimal 0x).</translation>
    </message>
    <message>
        <source>Choose the serial port the receiver is connected to.</source>
        <translation>Elija el puerto serie al que está conectado el receptor.</translation>
    </message>
    <message>
        <source>Encoder library</source>
        <translation>Biblioteca de codificación</translation>
    </message>
    <message>
        <source>Libraries (*.so *.dll);;All files (*)</source>
        <translation>Bibliotecas (*.so *.dll);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>bv3::editor::TextSizeControl</name>
    <message>
        <source>&amp;Text size</source>
        <translation>&amp;Tamaño del texto</translation>
    </message>
    <message>
        <source>&amp;Bigger text</source>
        <translation>Texto más &amp;grande</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Texto más &amp;pequeño</translation>
    </message>
    <message>
        <source>N&amp;ormal text</source>
        <translation>Texto &amp;normal</translation>
    </message>
</context>
</TS>
