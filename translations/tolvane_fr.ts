<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>À propos de Tolvane</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>Licence et conditions</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane est un utilitaire libre et ouvert de transfert de fichiers en réseau local : il fait passer vos fichiers entre votre ordinateur et tout appareil mobile connecté au même Wi-Fi — sans câble, sans cloud, sans compte.</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>%1 reçu, %2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>Le téléphone télécharge %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>%n autre transfert</numerusform>
            <numerusform>%n autres transferts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>Partagé avec les téléphones : %1</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>Reçu : %1 (%2)</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Ouvrir le dossier de réception</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>%n fichier reçu</numerusform>
            <numerusform>%n fichiers reçus</numerusform>
        </translation>
    </message>
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>Texte du téléphone — copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane : %1 Essayez « tolvane --help ».</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>Échangez des fichiers entre cet ordinateur et les téléphones du même réseau.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>Servir sur le port TCP N (par défaut %1).</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>N’accepter que les téléphones qui scannent le code QR de cette fenêtre.</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>Un fichier à partager.</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port attend un nombre de 1 à 65535, pas « %1 ».</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>Partager TEXTE avec les téléphones (« - » : entrée standard), dans la fenêtre ouverte s’il y en a une.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>Utiliser des gris plus foncés dans la fenêtre (comme un thème de bureau à contraste élevé).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>--share-text attend un texte non vide.</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text accepte au plus %1 KB de texte.</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>Scanner pour se connecter</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>Les deux appareils doivent être sur le même Wi-Fi</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Ouvrir le dossier de réception</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>Transfert en réseau local</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>Lien privé — seuls les téléphones qui scannent ce code</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>Code QR pour %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>Cet ordinateur a plusieurs adresses réseau</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>Utiliser le port %1</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Aucun réseau — connectez cet ordinateur au Wi-Fi ou à l’Ethernet</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>Non ajouté : le dépôt ne contient aucun fichier</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>Non ajouté : %1 — pas un fichier local</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>reste %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>Journal des transferts</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>Journal des transferts</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane a démarré — en attente de connexions…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane est déjà ouvert. Fermez sa fenêtre, puis relancez le lien privé.</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane est déjà ouvert mais n’a pas pris les fichiers : %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>Tolvane ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>Les lancements suivants ouvriront leur propre fenêtre — %1</translation>
    </message>
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1 (lien privé : scannez le code QR dans la fenêtre)</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane est déjà ouvert mais n’a pas pris le texte : %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>Le port %1 est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le port %1 : %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>Serveur actif — %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>Port %1 occupé</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>Port %1 indisponible</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>Le serveur n’a pas pu démarrer sur le port %1 — %2</translation>
    </message>
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>Texte du téléphone, copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane démarré</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>Réseau perdu — connectez cet ordinateur au Wi-Fi ou à l’Ethernet pour que les téléphones puissent le joindre</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>Réseau trouvé — %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>Adresse modifiée — %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Aucun réseau</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Aucun réseau — connectez cet ordinateur au Wi-Fi ou à l’Ethernet</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>Serveur actif sur le port %1 — aucun réseau : connectez cet ordinateur au Wi-Fi ou à l’Ethernet</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>Impossible d’ouvrir le port %1</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>Transfert de fichiers en réseau local</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>Démarrage du serveur</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>Serveur actif sur %1</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>Non ajouté : %1 — %2</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>le dossier est illisible</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Aucun fichier choisi — cliquez sur « Choisir des fichiers »</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>File de partage</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>Choisir les fichiers à partager</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>Envoyer un fichier au mobile</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>Partager avec le mobile</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ Mobile] %1 prêt à être téléchargé</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>Les fichiers sont prêts !
Ouvrez Tolvane sur votre téléphone → onglet « Recevoir » → touchez « ↓ Enregistrer »</translation>
    </message>
    <message>
        <source>Choose a folder to share</source>
        <translation>Choisir un dossier à partager</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir dossier…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>Partager texte…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>Les fichiers sont prêts ! Ouvrez Tolvane sur votre téléphone, puis l’onglet Recevoir, et touchez Enregistrer.</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>Partager du texte — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>Texte ou lien que les téléphones pourront copier :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>Trop long pour les téléphones : %1 KB au maximum</translation>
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
        <translation>Gérer les partages…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>Rien de partagé pour l’instant</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>1 élément partagé</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>%n élément partagé</numerusform>
            <numerusform>%n éléments partagés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>disparu</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>Partagé avec les téléphones</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ Arrêté] %1 n’est plus partagé</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dossier</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>$XDG_RUNTIME_DIR n’est pas défini</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossible de verrouiller %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 n’est pas un dossier réservé à cet utilisateur</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>trop de chemins à transmettre d’un coup</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>rien ne répond à %1 (%2)</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>le Tolvane déjà ouvert n’a pas confirmé : %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>le Tolvane déjà ouvert a donné une réponse inattendue</translation>
    </message>
</context>
<context>
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… %n texte plus ancien est arrivé trop vite pour être gardé</numerusform>
            <numerusform>… %n textes plus anciens sont arrivés trop vite pour être gardés</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ Texte] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>Non partagé : le texte est vide</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>Non partagé : le texte dépasse %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>Non partagé : le texte n’est pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ Mobile] Texte : %1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ Mobile] Texte plus partagé : %1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Copié ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>Textes — Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>Des téléphones, depuis le lancement</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>Partagés avec les téléphones</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>Aucun texte des téléphones pour l’instant.</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Reçu à %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>Aucun texte partagé.</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>Partagé à %1</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… %1 transfert non affiché</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… %1 transfert non affiché</numerusform>
            <numerusform>… %1 transferts non affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ Reçu]   %1 (%2) → %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ Téléchargé] %1 (%2) par le mobile</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>un lien qui sort du dossier</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un lien vers un dossier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>%n autre laissé de côté</numerusform>
            <numerusform>%n autres laissés de côté</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ Laissé de côté] %1 — %2</translation>
    </message>
</context>
</TS>
