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
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane é um utilitário livre e aberto de transferência de arquivos na rede local: leva arquivos entre seu computador e qualquer dispositivo móvel na mesma rede Wi-Fi — sem cabos, sem nuvem, sem login.</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>%1 recebido, %2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>Celular baixando %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>mais %n transferência</numerusform>
            <numerusform>mais %n transferências</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>Compartilhado com os celulares: %1</translation>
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
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>Texto do celular — copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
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
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>Compartilhar TEXTO com os celulares (&quot;-&quot;: entrada padrão), na janela aberta, se houver uma.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>Usar cinzas mais escuros na janela (como um tema de área de trabalho de alto contraste).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>--share-text precisa de um texto que não esteja vazio.</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text aceita no máximo %1 KB de texto.</translation>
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
    <message>
        <source>QR code for %1</source>
        <translation>Código QR para %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>Este computador tem vários endereços de rede</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>Usar a porta %1</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Sem rede — conecte este computador ao Wi-Fi ou à Ethernet</translation>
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
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>Registro de transferências</translation>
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
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1 (link privado: escaneie o código QR na janela)</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>O Tolvane já está aberto, mas não aceitou o texto: %1</translation>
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
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>Texto do celular, copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane iniciado</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>Rede perdida — conecte este computador ao Wi-Fi ou à Ethernet para que os celulares o alcancem</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>Rede encontrada — %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>Endereço alterado — %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Sem rede — conecte este computador ao Wi-Fi ou à Ethernet</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>Servidor ativo na porta %1 — sem rede: conecte este computador ao Wi-Fi ou à Ethernet</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>Não é possível abrir a porta %1</translation>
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
    <message>
        <source>Server starting</source>
        <translation>Iniciando o servidor</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>Servidor ativo em %1</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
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
    <message>
        <source>the folder cannot be read</source>
        <translation>a pasta não pode ser lida</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Nenhum arquivo escolhido — clique em “Escolher arquivos”</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>Fila para compartilhar</translation>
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
        <translation>Arquivos</translation>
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
    <message>
        <source>Choose a folder to share</source>
        <translation>Escolha uma pasta para compartilhar</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>Enviar texto…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>Os arquivos estão prontos! Abra o Tolvane no celular, depois a aba Receber, e toque em Salvar.</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>Compartilhar texto — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>Texto ou link para os celulares copiarem:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>Longo demais para os celulares: no máximo %1 KB</translation>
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
        <translation>Gerenciar compartilhamentos…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>Nada compartilhado agora</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>1 item compartilhado agora</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>%n item compartilhado agora</numerusform>
            <numerusform>%n itens compartilhados agora</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>sumiu</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>Compartilhado com os celulares</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Parar de compartilhar</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Parar de compartilhar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ Parado] %1 não é mais compartilhado</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>pasta</translation>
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
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… %n texto mais antigo chegou rápido demais para ser guardado</numerusform>
            <numerusform>… %n textos mais antigos chegaram rápido demais para serem guardados</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ Texto] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>Não compartilhado: o texto está vazio</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>Não compartilhado: o texto passa de %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>Não compartilhado: o texto não é UTF-8 válido</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ Celular] Texto: %1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ Celular] Texto não mais compartilhado: %1</translation>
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
        <translation>Dos celulares, nesta sessão</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>Compartilhados com os celulares</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Parar de compartilhar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>Nenhum texto dos celulares ainda.</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Recebido às %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>Nenhum texto compartilhado.</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>Compartilhado às %1</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Parar de compartilhar</translation>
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
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>um link que não leva a lugar nenhum</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>um link que leva para fora da pasta</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>um link para uma pasta</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>mais %n deixado de fora</numerusform>
            <numerusform>mais %n deixados de fora</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ Deixado de fora] %1 — %2</translation>
    </message>
</context>
</TS>
