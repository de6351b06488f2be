<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>Tolvane について</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane は無料でオープンなローカルネットワーク用ファイル転送ツールです。Windows パソコンと同じ Wi-Fi につながったモバイル端末の間でファイルをやり取りできます。ケーブルもクラウドもサインインも不要です。</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>ライセンスと利用条件</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>%1 を受信しました（%2）</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>受信フォルダーを開く</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>%n 件のファイルを受信しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane: %1 「tolvane --help」を参照してください。</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>このパソコンと同じネットワーク上のスマホの間でファイルを送受信します。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>TCP ポート N で待ち受けます（既定は %1）。</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>このウィンドウの QR コードを読み取ったスマホだけを受け入れます。</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>共有するファイル。</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port には 1〜65535 の数値を指定してください（「%1」は使えません）。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ファイル...]</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>スキャンして接続</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>両方の端末を同じ Wi-Fi につないでください</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>受信フォルダーを開く</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>ローカルネットワーク転送</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>プライベートリンク — このコードを読み取ったスマホのみ</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>追加されません: ドロップにファイルが含まれていません</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>追加されません: %1 — ローカルファイルではありません</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>転送ログ</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane を起動しました — 接続を待っています…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane はすでに起動しています。そのウィンドウを閉じてから、プライベートリンクをもう一度起動してください。</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane はすでに起動していますが、ファイルを受け取りませんでした: %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>Tolvane を起動できません: %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>次回以降の起動では別のウィンドウが開きます — %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>ポート %1 は別のプログラムが使用中です</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>ポート %1 を開けません: %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>サーバー稼働中 — %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>ポート %1 使用中</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>ポート %1 使用不可</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>ポート %1 でサーバーを起動できませんでした — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>ローカルネットワークのファイル転送</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>起動中…</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>追加されません: %1 — %2</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>ファイルが選ばれていません — 「ファイルを選択」をクリック</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>共有するファイルを選択</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>スマホへファイルを送る</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>スマホと共有</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ スマホ] %1 のダウンロード準備ができました</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>ファイルの準備ができました！
スマホで Tolvane を開き →「受信」タブ →「↓ 保存」をタップ</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>$XDG_RUNTIME_DIR が設定されていません</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>%1 をロックできません: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 はこのユーザー専用のフォルダーではありません</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>一度に渡すパスが多すぎます</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>%1 から応答がありません（%2）</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>実行中の Tolvane から確認がありません: %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>実行中の Tolvane から予期しない応答がありました</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… 表示されていない転送 %1 件</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… 表示されていない転送 %1 件</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ 受信]   %1（%2）→ %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ ダウンロード] %1（%2）をスマホが取得</translation>
    </message>
</context>
</TS>
