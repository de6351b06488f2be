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
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane は無料でオープンなローカルネットワーク用ファイル転送ツールです。お使いのパソコンと同じ Wi-Fi につながったモバイル端末の間でファイルをやり取りできます。ケーブルもクラウドもサインインも不要です。</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>%1 を受信しました、%2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>スマートフォンが %1 をダウンロード中、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>ほか %n 件の転送</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>スマートフォンと共有：%1</translation>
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
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>スマートフォンからのテキスト — クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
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
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>テキストをスマートフォンと共有します（「-」で標準入力）。起動中のウィンドウがあればそこで共有します。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>ウィンドウの灰色を濃くします（ハイコントラストのデスクトップテーマと同様）。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>--share-text には空でないテキストが必要です。</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text に渡せるテキストは最大 %1 KB です。</translation>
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
    <message>
        <source>QR code for %1</source>
        <translation>%1 の QR コード</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>サーバーのアドレス</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>このパソコンには複数のネットワークアドレスがあります</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>ポート %1 を使う</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>ネットワークがありません — このパソコンを Wi-Fi か有線 LAN に接続してください</translation>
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
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>転送ログ</translation>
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
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1（プライベートリンク：ウィンドウの QR コードを読み取ってください）</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane はすでに起動していますが、テキストを受け取りませんでした：%1</translation>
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
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>スマートフォンからのテキストをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane を起動しました</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>ネットワークが切れました — スマートフォンからつながるよう、このパソコンを Wi-Fi か有線 LAN に接続してください</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>ネットワークが見つかりました — %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>アドレスが変わりました — %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>ネットワークなし</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>ネットワークがありません — このパソコンを Wi-Fi か有線 LAN に接続してください</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>サーバーはポート %1 で稼働中 — ネットワークがありません：このパソコンを Wi-Fi か有線 LAN に接続してください</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>ポート %1 を開けません</translation>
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
    <message>
        <source>Server starting</source>
        <translation>サーバーを起動中</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>サーバーは %1 で稼働中</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>ファイルがありません</translation>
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
    <message>
        <source>the folder cannot be read</source>
        <translation>フォルダーを読み取れません</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>ファイルが選ばれていません — 「ファイルを選択」をクリック</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>共有待ちリスト</translation>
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
        <translation>ファイル選択</translation>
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
    <message>
        <source>Choose a folder to share</source>
        <translation>共有するフォルダーを選択</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダ選択…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>テキスト共有…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>ファイルの準備ができました。スマートフォンで Tolvane を開き、「受信」タブで「保存」をタップしてください。</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>テキストを共有 — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>スマートフォンでコピーするテキストまたはリンク：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>スマートフォンには長すぎます（最大 %1 KB）</translation>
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
        <translation>共有を管理…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>現在共有しているものはありません</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>現在 1 件を共有中</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>現在 %n 件を共有中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>スマートフォンと共有中</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>取得回数</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>すべての共有を停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ 停止] %1 の共有を停止しました</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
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
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… 以前のテキスト %n 件は届くのが速すぎて保持できませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ テキスト] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>共有していません：テキストが空です</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>共有していません：テキストが %1 KB を超えています</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>共有していません：テキストが正しい UTF-8 ではありません</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ スマホ] テキスト：%1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ スマホ] テキストの共有を停止：%1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>コピーしました ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>テキスト — Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>スマートフォンから（今回の起動中）</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>スマートフォンと共有中</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>すべての共有を停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>スマートフォンからのテキストはまだありません。</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>%1 に受信</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>共有しているテキストはありません。</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>%1 に共有</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>共有を停止</translation>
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
    <message>
        <source>cannot be read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>リンク先がありません</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>フォルダーの外を指すリンク</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>フォルダーへのリンク</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>ほか %n 件を除外</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ 除外] %1 — %2</translation>
    </message>
</context>
</TS>
