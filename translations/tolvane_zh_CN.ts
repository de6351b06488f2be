<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>关于 Tolvane</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>许可与条款</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane 是一款免费、开放的局域网文件传输工具，可在 你的电脑与同一 Wi-Fi 下的任意移动设备之间传送文件——无需数据线、无需云端、无需登录。</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>已接收 %1，%2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>手机正在下载 %1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>另有 %n 个传输</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> 等另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>已共享给手机：%1</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>已接收 %1（%2）</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>打开接收文件夹</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>已接收 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>来自手机的文字——已复制到剪贴板</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane：%1 请尝试“tolvane --help”。</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>在这台电脑与同一网络中的手机之间传送文件。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>在 TCP 端口 N 上提供服务（默认 %1）。</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>仅允许扫描此窗口二维码的手机访问。</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>要共享的文件。</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port 需要 1 到 65535 之间的数字，而不是“%1”。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[文件...]</translation>
    </message>
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>与手机共享“文字”（“-”：标准输入），如已有窗口在运行则交给该窗口。</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>文字</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>在窗口中使用更深的灰色（如同高对比度桌面主题）。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>--share-text 需要非空文字。</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text 最多接受 %1 KB 文字。</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>扫码连接</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>两台设备须连接同一 Wi-Fi 网络</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>打开接收文件夹</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>局域网传输</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>私密链接——仅限扫描此码的手机</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>%1 的二维码</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>这台电脑有多个网络地址</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>使用端口 %1</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>无网络——请将这台电脑连接到 Wi-Fi 或以太网</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>未加入：拖入的内容不含文件</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>未加入：%1——不是本地文件</translation>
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
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>传输日志</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>传输日志</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane 已启动——等待连接…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane 已在运行。请关闭其窗口，然后重新启动私密链接。</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane 已在运行，但未接收这些文件：%1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>Tolvane 无法启动：%1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>之后的启动将各自打开窗口——%1</translation>
    </message>
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1（私密链接：请扫描窗口中的二维码）</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane 已在运行，但未接收该文字：%1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>端口 %1 已被其他程序占用</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>无法打开端口 %1：%2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>服务器已就绪——%1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>端口 %1 被占用</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>端口 %1 不可用</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>服务器无法在端口 %1 上启动——%2</translation>
    </message>
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>来自手机的文字，已复制到剪贴板</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane 已启动</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>网络已断开——请将这台电脑连接到 Wi-Fi 或以太网，以便手机访问</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>已找到网络——%1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>地址已更改——%1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>无网络</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>无网络——请将这台电脑连接到 Wi-Fi 或以太网</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>服务器已在端口 %1 运行——无网络：请将这台电脑连接到 Wi-Fi 或以太网</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>无法打开端口 %1</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>局域网文件传输</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在启动…</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>服务器正在启动</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>服务器已在 %1 运行</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>未加入：%1——%2</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>无法读取该文件夹</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>尚未选择文件——请点击“选择文件”</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>共享队列</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>选择要共享的文件</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>发送文件到手机</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>共享到手机</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ 手机] %1 可供下载</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>文件已就绪！
在手机上打开 Tolvane → “接收”标签页 → 点按“↓ 保存”</translation>
    </message>
    <message>
        <source>Choose a folder to share</source>
        <translation>选择要共享的文件夹</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>共享文字…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>文件已就绪！在手机上打开 Tolvane，进入“接收”标签页，然后点按“保存”。</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>共享文字 — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>供手机复制的文字或链接：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>对手机来说太长：最多 %1 KB</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>tolvane::SharedNowRow</name>
    <message>
        <source>Manage Shares…</source>
        <translation>管理共享…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>当前未共享任何内容</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>当前共享 1 项</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>当前共享 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>已共享给手机</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>已获取</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>全部停止共享</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ 已停止] %1 不再共享</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>未设置 $XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 不是仅属于此用户的文件夹</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>一次要移交的路径过多</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>%1 无应答（%2）</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>正在运行的 Tolvane 未确认：%1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>正在运行的 Tolvane 给出了意外的应答</translation>
    </message>
</context>
<context>
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… 有 %n 条较早的文字来得太快，未能保留</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ 文字] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>未共享：文字为空</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>未共享：文字超过 %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>未共享：文字不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ 手机] 文字：%1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ 手机] 已停止共享文字：%1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>已复制 ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>文字 — Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>来自手机（本次运行）</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>已共享给手机</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>全部停止共享</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>尚无来自手机的文字。</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>%1 接收</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>未共享任何文字。</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>%1 共享</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>停止共享</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… 另有 %1 次传输未显示</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… 另有 %1 次传输未显示</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ 已接收]   %1（%2）→ %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ 已下载] %1（%2）由手机下载</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>指向不存在目标的链接</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>指向文件夹外的链接</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>指向文件夹的链接</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>另有 %n 个被略过</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ 已略过] %1——%2</translation>
    </message>
</context>
</TS>
