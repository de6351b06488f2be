<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>Acerca de Tolvane</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>Licencia y condiciones</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane es una utilidad libre y abierta para transferir archivos en la red local: mueve archivos entre tu ordenador y cualquier dispositivo móvil en la misma wifi, sin cables, sin nube y sin iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>%1 recibido, %2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>El teléfono descarga %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>%n transferencia más</numerusform>
            <numerusform>%n transferencias más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>Compartido con los teléfonos: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>Recibido: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Abrir la carpeta de recibidos</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>%n archivo recibido</numerusform>
            <numerusform>%n archivos recibidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>Texto del teléfono: copiado al portapapeles</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane: %1 Pruebe «tolvane --help».</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>Envía archivos entre este equipo y los móviles de la misma red.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>Sirve en el puerto TCP N (por defecto %1).</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>Deja entrar solo a los móviles que escaneen el código QR de esta ventana.</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>Un archivo que compartir.</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port espera un número del 1 al 65535, no «%1».</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ARCHIVO...]</translation>
    </message>
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>Compartir TEXTO con los teléfonos («-»: entrada estándar), en la ventana abierta si la hay.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>Usar grises más oscuros en la ventana (como un tema de escritorio de alto contraste).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>--share-text necesita un texto que no esté vacío.</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text admite como máximo %1 KB de texto.</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>Escanea para conectar</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>Ambos dispositivos deben estar en la misma wifi</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Abrir la carpeta de recibidos</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>Transferencia en red local</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>Enlace privado: solo los móviles que escaneen este código</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>Código QR para %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>Este ordenador tiene varias direcciones de red</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>Usar el puerto %1</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Sin red: conecta este ordenador a una wifi o a Ethernet</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>No se ha añadido: lo soltado no contiene archivos</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>No se ha añadido: %1: no es un archivo local</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>faltan %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>Registro de transferencias</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>Registro de transferencias</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane iniciado: esperando conexiones…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane ya está en marcha. Cierra su ventana y vuelve a iniciar el enlace privado.</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane ya está en marcha, pero no aceptó los archivos: %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>Tolvane no puede iniciarse: %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>Los siguientes inicios abrirán su propia ventana: %1</translation>
    </message>
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1 (enlace privado: escanea el código QR de la ventana)</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane ya está abierto, pero no aceptó el texto: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>Otro programa está usando el puerto %1</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>No se puede abrir el puerto %1: %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>Servidor activo: %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>Puerto %1 en uso</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>Puerto %1 no disponible</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>El servidor no pudo iniciarse en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>Texto del teléfono, copiado al portapapeles</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane iniciado</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>Red perdida: conecta este ordenador a una wifi o a Ethernet para que los teléfonos lo encuentren</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>Red encontrada: %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>Dirección cambiada: %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Sin red: conecta este ordenador a una wifi o a Ethernet</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>Servidor activo en el puerto %1, sin red: conecta este ordenador a una wifi o a Ethernet</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>No se puede abrir el puerto %1</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>Transferencia de archivos en red local</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>Iniciando el servidor</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>Servidor activo en %1</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>No se ha añadido: %1: %2</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>no se puede leer la carpeta</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>No hay archivos elegidos: pulsa «Elegir archivos»</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>Cola para compartir</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>Elige los archivos que compartir</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>Enviar archivo al móvil</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>Compartir con el móvil</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ Móvil] %1 listo para descargar</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>¡Los archivos están listos!
Abre Tolvane en el móvil → pestaña «Recibir» → toca «↓ Guardar»</translation>
    </message>
    <message>
        <source>Choose a folder to share</source>
        <translation>Elige una carpeta para compartir</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>Compartir texto…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>¡Los archivos están listos! Abre Tolvane en el teléfono, ve a la pestaña Recibir y toca Guardar.</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>Compartir texto — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>Texto o enlace para que lo copien los teléfonos:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>Demasiado largo para los teléfonos: %1 KB como máximo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tolvane::SharedNowRow</name>
    <message>
        <source>Manage Shares…</source>
        <translation>Gestionar lo compartido…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>Nada compartido ahora</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>1 elemento compartido ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>%n elemento compartido ahora</numerusform>
            <numerusform>%n elementos compartidos ahora</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>Compartido con los teléfonos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Dejar de compartir todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ Detenido] %1 ya no se comparte</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>carpeta</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>$XDG_RUNTIME_DIR no está definido</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 no es una carpeta solo de este usuario</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>demasiadas rutas para pasarlas de una vez</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>nada responde en %1 (%2)</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>el Tolvane en marcha no lo confirmó: %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>el Tolvane en marcha dio una respuesta inesperada</translation>
    </message>
</context>
<context>
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… %n texto anterior llegó más rápido de lo que se podía guardar</numerusform>
            <numerusform>… %n textos anteriores llegaron más rápido de lo que se podían guardar</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ Texto] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>No compartido: el texto está vacío</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>No compartido: el texto supera los %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>No compartido: el texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ Móvil] Texto: %1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ Móvil] Texto que ya no se comparte: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Copiado ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>Textos — Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>De los teléfonos, en esta sesión</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>Compartidos con los teléfonos</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Dejar de compartir todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>Aún no hay textos de los teléfonos.</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Recibido a las %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>No hay textos compartidos.</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>Compartido a las %1</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… %1 transferencia no mostrada</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… %1 transferencia no mostrada</numerusform>
            <numerusform>… %1 transferencias no mostradas</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ Recibido]   %1 (%2) → %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ Descargado] %1 (%2) por el móvil</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>un enlace que no lleva a ningún sitio</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>un enlace que sale de la carpeta</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un enlace a una carpeta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>%n más omitido</numerusform>
            <numerusform>%n más omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ Omitido] %1: %2</translation>
    </message>
</context>
</TS>
