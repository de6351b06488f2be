<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>Informazioni su Tolvane</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane è uno strumento libero e aperto per trasferire file nella rete locale: sposta i file tra il tuo desktop Windows e qualsiasi dispositivo mobile sulla stessa rete Wi-Fi, senza cavi, senza cloud, senza accesso.</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>Licenza e condizioni</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>Ricevuto: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Apri la cartella dei ricevuti</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>%n file ricevuto</numerusform>
            <numerusform>%n file ricevuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane: %1 Prova «tolvane --help».</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>Scambia file tra questo computer e i telefoni della stessa rete.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>Serve sulla porta TCP N (predefinita %1).</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>Fa entrare solo i telefoni che scansionano il codice QR di questa finestra.</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>Un file da condividere.</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port richiede un numero da 1 a 65535, non «%1».</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FILE...]</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>Scansiona per connetterti</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>Entrambi i dispositivi devono essere sulla stessa Wi-Fi</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Apri la cartella dei ricevuti</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>Trasferimento in rete locale</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>Link privato: solo i telefoni che scansionano questo codice</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>Non aggiunto: il rilascio non contiene file</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>Non aggiunto: %1 — non è un file locale</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>Registro dei trasferimenti</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane avviato: in attesa di connessioni…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane è già in esecuzione. Chiudi la sua finestra, poi riavvia il link privato.</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane è già in esecuzione ma non ha accettato i file: %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>Tolvane non può avviarsi: %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>Gli avvii successivi apriranno finestre proprie — %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>La porta %1 è usata da un altro programma</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>Impossibile aprire la porta %1: %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>Server attivo — %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>Porta %1 occupata</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>Porta %1 non disponibile</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>Il server non è potuto partire sulla porta %1 — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>Trasferimento file in rete locale</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>Non aggiunto: %1 — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Nessun file scelto: fai clic su «Scegli file»</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>Scegli i file da condividere</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>Invia file al telefono</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>Condividi col telefono</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ Telefono] %1 pronto per il download</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>I file sono pronti!
Apri Tolvane sul telefono → scheda «Ricevi» → tocca «↓ Salva»</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>$XDG_RUNTIME_DIR non è impostato</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossibile bloccare %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 non è una cartella riservata a questo utente</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>troppi percorsi da passare in una volta</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>nessuna risposta da %1 (%2)</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>il Tolvane in esecuzione non ha confermato: %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>il Tolvane in esecuzione ha dato una risposta inattesa</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… %1 trasferimento non mostrato</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… %1 trasferimento non mostrato</numerusform>
            <numerusform>… %1 trasferimenti non mostrati</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ Ricevuto]   %1 (%2) → %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ Scaricato] %1 (%2) dal telefono</translation>
    </message>
</context>
</TS>
