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
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane ist ein freies, offenes Werkzeug für Dateiübertragung im lokalen Netz: Es bringt Dateien zwischen Ihrem Computer und jedem Mobilgerät im selben WLAN hin und her – ohne Kabel, ohne Cloud, ohne Anmeldung.</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>%1 empfangen, %2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>Handy lädt %1 herunter, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>%n weitere Übertragung</numerusform>
            <numerusform>%n weitere Übertragungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weitere</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>Mit Handys geteilt: %1</translation>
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
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>Text vom Handy – in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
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
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>TEXT mit Handys teilen („-“: Standardeingabe), im laufenden Fenster, falls es eines gibt.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>Dunklere Grautöne im Fenster verwenden (wie ein kontrastreiches Desktop-Design).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>--share-text braucht einen Text, der nicht leer ist.</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text nimmt höchstens %1 KB Text.</translation>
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
    <message>
        <source>QR code for %1</source>
        <translation>QR-Code für %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>Dieser Computer hat mehrere Netzwerkadressen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>Port %1 verwenden</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Kein Netzwerk – verbinden Sie diesen Computer mit WLAN oder Ethernet</translation>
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
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>Übertragungsprotokoll</translation>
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
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1 (privater Link: QR-Code im Fenster scannen)</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane läuft bereits, hat den Text aber nicht angenommen: %1</translation>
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
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>Text vom Handy, in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane gestartet</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>Netzwerk verloren – verbinden Sie diesen Computer mit WLAN oder Ethernet, damit Handys ihn erreichen</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>Netzwerk gefunden – %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>Adresse geändert – %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Kein Netzwerk – verbinden Sie diesen Computer mit WLAN oder Ethernet</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>Server läuft auf Port %1 – kein Netzwerk: verbinden Sie diesen Computer mit WLAN oder Ethernet</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>Port %1 lässt sich nicht öffnen</translation>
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
    <message>
        <source>Server starting</source>
        <translation>Server startet</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>Server läuft unter %1</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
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
    <message>
        <source>the folder cannot be read</source>
        <translation>der Ordner lässt sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Keine Dateien gewählt – klicken Sie auf „Dateien wählen“</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>Warteschlange zum Teilen</translation>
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
    <message>
        <source>Choose a folder to share</source>
        <translation>Ordner zum Teilen wählen</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>Text teilen…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>Die Dateien sind bereit! Öffnen Sie Tolvane auf dem Handy, dann den Tab „Empfangen“, und tippen Sie auf „Speichern“.</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>Text teilen – Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>Text oder Link, den die Handys kopieren können:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>Zu lang für die Handys: höchstens %1 KB</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tolvane::SharedNowRow</name>
    <message>
        <source>Manage Shares…</source>
        <translation>Freigaben verwalten…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>Gerade nichts geteilt</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>1 Eintrag gerade geteilt</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>%n Eintrag gerade geteilt</numerusform>
            <numerusform>%n Einträge gerade geteilt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>nicht mehr da</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>Mit Handys geteilt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Abgerufen</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Nicht mehr teilen</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Alle nicht mehr teilen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ Beendet] %1 nicht mehr geteilt</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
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
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… %n älterer Text kam schneller, als er behalten werden konnte</numerusform>
            <numerusform>… %n ältere Texte kamen schneller, als sie behalten werden konnten</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ Text] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>Nicht geteilt: Der Text ist leer</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>Nicht geteilt: Der Text ist größer als %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>Nicht geteilt: Der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ Handy] Text: %1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ Handy] Text nicht mehr geteilt: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Kopiert ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>Texte – Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>Von Handys, seit dem Start</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>Mit Handys geteilt</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Alle nicht mehr teilen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>Noch keine Texte von Handys.</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Empfangen um %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>Keine Texte geteilt.</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>Geteilt um %1</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Nicht mehr teilen</translation>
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
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>ein Link, der ins Leere führt</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>ein Link, der aus dem Ordner hinausführt</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>ein Link auf einen Ordner</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>%n weiterer ausgelassen</numerusform>
            <numerusform>%n weitere ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ Ausgelassen] %1 – %2</translation>
    </message>
</context>
</TS>
