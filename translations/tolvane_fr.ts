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
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane est un utilitaire libre et ouvert de transfert de fichiers en réseau local : il fait passer vos fichiers entre votre bureau Windows et tout appareil mobile connecté au même Wi-Fi — sans câble, sans cloud, sans compte.</translation>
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
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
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
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Aucun fichier choisi — cliquez sur « Choisir des fichiers »</translation>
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
        <translation>Choisir des fichiers</translation>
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
</context>
</TS>
