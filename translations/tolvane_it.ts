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
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane è uno strumento libero e aperto per trasferire file nella rete locale: sposta i file tra il tuo computer e qualsiasi dispositivo mobile sulla stessa rete Wi-Fi, senza cavi, senza cloud, senza accesso.</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>%1 ricevuto, %2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>Il telefono scarica %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>%n altro trasferimento</numerusform>
            <numerusform>altri %n trasferimenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e %n altro</numerusform>
            <numerusform> e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>Condiviso con i telefoni: %1</translation>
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
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>Testo dal telefono: copiato negli appunti</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Apri link</translation>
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
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>Condividi TESTO con i telefoni (&quot;-&quot;: standard input), nella finestra aperta se ce n’è una.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>Usa grigi più scuri nella finestra (come un tema del desktop ad alto contrasto).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>--share-text richiede un testo non vuoto.</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text accetta al massimo %1 KB di testo.</translation>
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
    <message>
        <source>QR code for %1</source>
        <translation>Codice QR per %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>Questo computer ha più indirizzi di rete</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>Usa la porta %1</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Nessuna rete: collega questo computer al Wi-Fi o all’Ethernet</translation>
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
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>mancano %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>Registro dei trasferimenti</translation>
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
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1 (link privato: scansiona il codice QR nella finestra)</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane è già aperto ma non ha accettato il testo: %1</translation>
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
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>Testo dal telefono, copiato negli appunti</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane avviato</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>Rete persa: collega questo computer al Wi-Fi o all’Ethernet perché i telefoni lo raggiungano</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>Rete trovata: %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>Indirizzo cambiato: %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nessuna rete</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Nessuna rete: collega questo computer al Wi-Fi o all’Ethernet</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>Server attivo sulla porta %1, nessuna rete: collega questo computer al Wi-Fi o all’Ethernet</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>Impossibile aprire la porta %1</translation>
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
    <message>
        <source>Server starting</source>
        <translation>Avvio del server</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>Server attivo su %1</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>file inesistente</translation>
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
    <message>
        <source>the folder cannot be read</source>
        <translation>la cartella non è leggibile</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Nessun file scelto: fai clic su «Scegli file»</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>Coda da condividere</translation>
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
    <message>
        <source>Choose a folder to share</source>
        <translation>Scegli una cartella da condividere</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>Condividi testo…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>I file sono pronti! Apri Tolvane sul telefono, poi la scheda Ricevi, e tocca Salva.</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>Condividi testo — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>Testo o link che i telefoni potranno copiare:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>Troppo lungo per i telefoni: al massimo %1 KB</translation>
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
        <translation>Gestisci condivisioni…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>Niente condiviso ora</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>1 elemento condiviso ora</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>%n elemento condiviso ora</numerusform>
            <numerusform>%n elementi condivisi ora</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>non c’è più</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>Condiviso con i telefoni</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Interrompi tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ Interrotto] %1 non è più condiviso</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>cartella</translation>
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
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… %n testo precedente è arrivato troppo in fretta per essere conservato</numerusform>
            <numerusform>… %n testi precedenti sono arrivati troppo in fretta per essere conservati</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ Testo] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>Non condiviso: il testo è vuoto</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>Non condiviso: il testo supera %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>Non condiviso: il testo non è UTF-8 valido</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ Telefono] Testo: %1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ Telefono] Testo non più condiviso: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Copiato ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>Testi — Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>Dai telefoni, in questa sessione</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>Condivisi con i telefoni</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Interrompi tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>Ancora nessun testo dai telefoni.</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Ricevuto alle %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>Nessun testo condiviso.</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>Condiviso alle %1</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Interrompi condivisione</translation>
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
    <message>
        <source>cannot be read</source>
        <translation>non leggibile</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>un link che non porta da nessuna parte</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>un link che porta fuori dalla cartella</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un link a una cartella</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>altro %n escluso</numerusform>
            <numerusform>altri %n esclusi</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ Escluso] %1: %2</translation>
    </message>
</context>
</TS>
