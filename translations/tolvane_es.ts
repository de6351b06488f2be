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
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane es una utilidad libre y abierta para transferir archivos en la red local: mueve archivos entre tu escritorio Windows y cualquier dispositivo móvil en la misma wifi, sin cables, sin nube y sin iniciar sesión.</translation>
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
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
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
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>No hay archivos elegidos: pulsa «Elegir archivos»</translation>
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
        <translation>Elegir archivos</translation>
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
</context>
</TS>
