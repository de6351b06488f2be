<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>Über Tolvane</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane ist ein freies, offenes Werkzeug für Dateiübertragung im lokalen Netz: Es bringt Dateien zwischen Ihrem Windows-Desktop und jedem Mobilgerät im selben WLAN hin und her – ohne Kabel, ohne Cloud, ohne Anmeldung.</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>Lizenz &amp; Bedingungen</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>Empfangen: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Empfangsordner öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>%n Datei empfangen</numerusform>
            <numerusform>%n Dateien empfangen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane: %1 Siehe „tolvane --help“.</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>Dateien zwischen diesem Rechner und Handys im selben Netz austauschen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>Auf TCP-Port N bereitstellen (Standard %1).</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>Nur Handys einlassen, die den QR-Code dieses Fensters scannen.</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>Eine Datei zum Teilen.</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port erwartet eine Zahl von 1 bis 65535, nicht „%1“.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>Zum Verbinden scannen</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>Beide Geräte müssen im selben WLAN sein</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Empfangsordner öffnen</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>Übertragung im lokalen Netz</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>Privater Link – nur Handys, die diesen Code scannen</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>Nicht eingereiht: Das Abgelegte enthält keine Dateien</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>Nicht eingereiht: %1 – keine lokale Datei</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>Übertragungsprotokoll</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane gestartet – warte auf Verbindungen…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane läuft bereits. Schließen Sie sein Fenster und starten Sie dann den privaten Link erneut.</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane läuft bereits, hat die Dateien aber nicht angenommen: %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>Tolvane kann nicht starten: %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>Spätere Starts öffnen eigene Fenster – %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>Port %1 wird von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>Port %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>Server läuft – %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>Port %1 belegt</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>Port %1 nicht verfügbar</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>Server konnte auf Port %1 nicht starten – %2</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>Dateiübertragung im lokalen Netz</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Startet…</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>Nicht eingereiht: %1 – %2</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Keine Dateien gewählt – klicken Sie auf „Dateien wählen“</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>Dateien zum Teilen wählen</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>Datei ans Handy senden</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Dateien wählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>Mit Handy teilen</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ Handy] %1 bereit zum Herunterladen</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>Die Dateien sind bereit!
Öffnen Sie Tolvane auf dem Handy → Reiter „Empfangen“ → auf „↓ Speichern“ tippen</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>$XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 lässt sich nicht sperren: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 ist kein Ordner, der nur diesem Benutzer gehört</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>zu viele Pfade auf einmal zum Übergeben</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>unter %1 antwortet nichts (%2)</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>das laufende Tolvane hat nicht bestätigt: %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>das laufende Tolvane hat unerwartet geantwortet</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… %1 Übertragung nicht angezeigt</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… %1 Übertragung nicht angezeigt</numerusform>
            <numerusform>… %1 Übertragungen nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ Empfangen]   %1 (%2) → %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ Geladen] %1 (%2) vom Handy</translation>
    </message>
</context>
</TS>
