<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>Sobre o Tolvane</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane é um utilitário livre e aberto de transferência de arquivos na rede local: leva arquivos entre seu computador Windows e qualquer dispositivo móvel na mesma rede Wi-Fi — sem cabos, sem nuvem, sem login.</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvedor</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>Licença e termos</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>Recebido: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Abrir pasta de recebidos</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>%n arquivo recebido</numerusform>
            <numerusform>%n arquivos recebidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane: %1 Tente “tolvane --help”.</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>Envie arquivos entre este computador e os celulares da mesma rede.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>Serve na porta TCP N (padrão %1).</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>Deixa entrar só os celulares que escanearem o código QR desta janela.</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>Um arquivo para compartilhar.</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port espera um número de 1 a 65535, não “%1”.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ARQUIVO...]</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>Escaneie para conectar</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>Os dois aparelhos devem estar na mesma rede Wi-Fi</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Abrir pasta de recebidos</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>Transferência na rede local</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>Link privado — só os celulares que escanearem este código</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>Não adicionado: o que foi solto não contém arquivos</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>Não adicionado: %1 — não é um arquivo local</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>Registro de transferências</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane iniciado — aguardando conexões…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>O Tolvane já está em execução. Feche a janela dele e inicie o link privado de novo.</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>O Tolvane já está em execução, mas não aceitou os arquivos: %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>O Tolvane não pode iniciar: %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>Os próximos inícios abrirão janelas próprias — %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>A porta %1 está em uso por outro programa</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>Não é possível abrir a porta %1: %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>Servidor no ar — %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>Porta %1 em uso</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>Porta %1 indisponível</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>O servidor não pôde iniciar na porta %1 — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>Transferência de arquivos na rede local</translation>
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
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>Não adicionado: %1 — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Nenhum arquivo escolhido — clique em “Escolher arquivos”</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>Escolha os arquivos para compartilhar</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>Enviar arquivo ao celular</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Escolher arquivos</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>Compartilhar com o celular</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ Celular] %1 pronto para baixar</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>Os arquivos estão prontos!
Abra o Tolvane no celular → aba “Receber” → toque em “↓ Salvar”</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>$XDG_RUNTIME_DIR não está definido</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>não é possível bloquear %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 não é uma pasta só deste usuário</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>caminhos demais para repassar de uma vez</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>nada responde em %1 (%2)</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>o Tolvane em execução não confirmou: %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>o Tolvane em execução deu uma resposta inesperada</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… %1 transferência não exibida</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… %1 transferência não exibida</numerusform>
            <numerusform>… %1 transferências não exibidas</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ Recebido]   %1 (%2) → %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ Baixado] %1 (%2) pelo celular</translation>
    </message>
</context>
</TS>
