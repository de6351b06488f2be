<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>tolvane::AboutCard</name>
    <message>
        <source>About Tolvane</source>
        <translation>О Tolvane</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Разработчик</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>License &amp; Terms</source>
        <translation>Лицензия и условия</translation>
    </message>
    <message>
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your computer and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane — свободная открытая программа для передачи файлов по локальной сети: она переносит файлы между вашим компьютером и любым мобильным устройством в той же сети Wi-Fi — без кабелей, без облака, без входа в аккаунт.</translation>
    </message>
</context>
<context>
    <name>tolvane::Announcement</name>
    <message>
        <source>Received %1, %2</source>
        <translation>Получен файл %1, %2</translation>
    </message>
    <message>
        <source>Phone downloading %1, %2</source>
        <translation>Телефон скачивает %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n more transfers</source>
        <translation>
            <numerusform>ещё %n передача</numerusform>
            <numerusform>ещё %n передачи</numerusform>
            <numerusform>ещё %n передач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared with phones: %1</source>
        <translation>Открыто телефонам: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::ArrivalNotifier</name>
    <message>
        <source>Received %1 (%2)</source>
        <translation>Получено: %1 (%2)</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Открыть папку полученных</translation>
    </message>
    <message numerus="yes">
        <source>Received %n files</source>
        <translation>
            <numerusform>Получен %n файл</numerusform>
            <numerusform>Получено %n файла</numerusform>
            <numerusform>Получено %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>Text from phone — copied to the clipboard</source>
        <translation>Текст с телефона — скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Открыть ссылку</translation>
    </message>
</context>
<context>
    <name>tolvane::CommandLine</name>
    <message>
        <source>tolvane: %1 Try &apos;tolvane --help&apos;.</source>
        <translation>tolvane: %1 Попробуйте «tolvane --help».</translation>
    </message>
    <message>
        <source>Send files between this desktop and phones on the same network.</source>
        <translation>Обмен файлами между этим компьютером и телефонами в той же сети.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Serve on TCP port N (default %1).</source>
        <translation>Работать на TCP-порту N (по умолчанию %1).</translation>
    </message>
    <message>
        <source>Let in only the phones that scan this window&apos;s QR code.</source>
        <translation>Пускать только телефоны, отсканировавшие QR-код этого окна.</translation>
    </message>
    <message>
        <source>A file to share.</source>
        <translation>Файл для отправки.</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535, not &apos;%1&apos;.</source>
        <translation>--port ожидает число от 1 до 65535, а не «%1».</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The usage&apos;s name for the files given on the command line, as in &quot;[FILE...]&quot;.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ФАЙЛ...]</translation>
    </message>
    <message>
        <source>Share TEXT with phones (&quot;-&quot;: standard input), in the running window if there is one.</source>
        <translation>Открыть ТЕКСТ телефонам («-»: стандартный ввод), в уже открытом окне, если оно есть.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --share-text in the usage, as in &quot;--share-text &lt;TEXT&gt;&quot;.</extracomment>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>Use darker greys in the window (as a high-contrast desktop theme does).</source>
        <translation>Более тёмные серые цвета в окне (как в высококонтрастной теме рабочего стола).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>--share-text needs a text that is not empty.</source>
        <translation>Для --share-text нужен непустой текст.</translation>
    </message>
    <message>
        <source>--share-text takes at most %1 KB of text.</source>
        <translation>--share-text принимает не больше %1 KB текста.</translation>
    </message>
</context>
<context>
    <name>tolvane::ConnectCard</name>
    <message>
        <source>Scan to Connect</source>
        <translation>Отсканируйте для подключения</translation>
    </message>
    <message>
        <source>Both devices must be on the same Wi-Fi network</source>
        <translation>Оба устройства должны быть в одной сети Wi-Fi</translation>
    </message>
    <message>
        <source>Open Received Folder</source>
        <translation>Открыть папку полученных</translation>
    </message>
    <message>
        <source>Local Network Transfer</source>
        <translation>Передача по локальной сети</translation>
    </message>
    <message>
        <source>Private link — only phones that scan this code</source>
        <translation>Закрытая ссылка — только для телефонов, отсканировавших этот код</translation>
    </message>
    <message>
        <source>QR code for %1</source>
        <translation>QR-код для %1</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>This computer has several network addresses</source>
        <translation>У этого компьютера несколько сетевых адресов</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Use port %1</source>
        <translation>Порт %1</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Нет сети — подключите компьютер к Wi-Fi или Ethernet</translation>
    </message>
</context>
<context>
    <name>tolvane::FileDropTarget</name>
    <message>
        <source>Not queued: the drop holds no files</source>
        <translation>Не добавлено: перетащенное не содержит файлов</translation>
    </message>
    <message>
        <source>Not queued: %1 — not a local file</source>
        <translation>Не добавлено: %1 — это не локальный файл</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransferRow</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Bytes done of the whole, as in &quot;135.0 MB of 300.0 MB&quot;.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as in &quot;0:13 left&quot;.</extracomment>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>tolvane::LiveTransfersView</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::LogBox</name>
    <message>
        <source>Transfer log</source>
        <translation>Журнал передач</translation>
    </message>
</context>
<context>
    <name>tolvane::LogCard</name>
    <message>
        <source>Transfer Log</source>
        <translation>Журнал передач</translation>
    </message>
    <message>
        <source>Tolvane started — waiting for connections…</source>
        <translation>Tolvane запущен — ожидание подключений…</translation>
    </message>
</context>
<context>
    <name>tolvane::Main</name>
    <message>
        <source>Tolvane is already running. Close its window, then start the private link again.</source>
        <translation>Tolvane уже запущен. Закройте его окно и снова запустите закрытую ссылку.</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the files: %1</source>
        <translation>Tolvane уже запущен, но не принял файлы: %1</translation>
    </message>
    <message>
        <source>Tolvane cannot start: %1</source>
        <translation>Tolvane не может запуститься: %1</translation>
    </message>
    <message>
        <source>Later launches open windows of their own — %1</source>
        <translation>Следующие запуски откроют собственные окна — %1</translation>
    </message>
    <message>
        <source>%1 (private link: scan the QR code in the window)</source>
        <translation>%1 (закрытая ссылка: отсканируйте QR-код в окне)</translation>
    </message>
    <message>
        <source>Tolvane is already running but did not take the text: %1</source>
        <translation>Tolvane уже запущен, но не принял текст: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::MainWindow</name>
    <message>
        <source>Port %1 is in use by another program</source>
        <translation>Порт %1 занят другой программой</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть порт %1: %2</translation>
    </message>
    <message>
        <source>Server live — %1</source>
        <translation>Сервер работает — %1</translation>
    </message>
    <message>
        <source>Port %1 in use</source>
        <translation>Порт %1 занят</translation>
    </message>
    <message>
        <source>Port %1 unavailable</source>
        <translation>Порт %1 недоступен</translation>
    </message>
    <message>
        <source>Server could not start on port %1 — %2</source>
        <translation>Не удалось запустить сервер на порту %1 — %2</translation>
    </message>
    <message>
        <source>Text from phone, copied to the clipboard</source>
        <translation>Текст с телефона скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Tolvane started</source>
        <translation>Tolvane запущен</translation>
    </message>
    <message>
        <source>Network lost — connect this computer to Wi-Fi or Ethernet so that phones can reach it</source>
        <translation>Сеть пропала — подключите компьютер к Wi-Fi или Ethernet, чтобы телефоны могли до него достучаться</translation>
    </message>
    <message>
        <source>Network found — %1</source>
        <translation>Сеть найдена — %1</translation>
    </message>
    <message>
        <source>Address changed — %1</source>
        <translation>Адрес изменился — %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>No network — connect this computer to Wi-Fi or Ethernet</source>
        <translation>Нет сети — подключите компьютер к Wi-Fi или Ethernet</translation>
    </message>
    <message>
        <source>Server live on port %1 — no network: connect this computer to Wi-Fi or Ethernet</source>
        <translation>Сервер работает на порту %1 — нет сети: подключите компьютер к Wi-Fi или Ethernet</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened</source>
        <translation>Не удаётся открыть порт %1</translation>
    </message>
</context>
<context>
    <name>tolvane::NavBar</name>
    <message>
        <source>Local Network File Transfer</source>
        <translation>Передача файлов по локальной сети</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>Сервер запускается</translation>
    </message>
    <message>
        <source>Server live at %1</source>
        <translation>Сервер работает по адресу %1</translation>
    </message>
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не удаётся прочитать</translation>
    </message>
    <message>
        <source>Not queued: %1 — %2</source>
        <translation>Не добавлено: %1 — %2</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>папку не удаётся прочитать</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Убрать %1</translation>
    </message>
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Файлы не выбраны — нажмите «Выбрать файлы»</translation>
    </message>
    <message>
        <source>Share queue</source>
        <translation>Очередь на отправку</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareCard</name>
    <message>
        <source>Choose files to share</source>
        <translation>Выберите файлы для отправки</translation>
    </message>
    <message>
        <source>Send File to Mobile</source>
        <translation>Отправить файл на телефон</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Share with Mobile</source>
        <translation>Поделиться с телефоном</translation>
    </message>
    <message>
        <source>[→ Mobile] %1 ready for download</source>
        <translation>[→ Телефон] %1 готов к загрузке</translation>
    </message>
    <message>
        <source>Files are ready!
Open Tolvane on your phone → Receive tab → tap ↓ Save</source>
        <translation>Файлы готовы!
Откройте Tolvane на телефоне → вкладка «Получить» → нажмите «↓ Сохранить»</translation>
    </message>
    <message>
        <source>Choose a folder to share</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Папка…</translation>
    </message>
    <message>
        <source>Share Text…</source>
        <translation>Текст…</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message>
        <source>Files are ready! Open Tolvane on your phone, then the Receive tab, and tap Save.</source>
        <translation>Файлы готовы! Откройте Tolvane на телефоне, вкладку «Получить» и нажмите «Сохранить».</translation>
    </message>
</context>
<context>
    <name>tolvane::ShareTextDialog</name>
    <message>
        <source>Share Text — Tolvane</source>
        <translation>Поделиться текстом — Tolvane</translation>
    </message>
    <message>
        <source>Text or link for the phones to copy:</source>
        <translation>Текст или ссылка, которые телефоны смогут скопировать:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Too long for the phones: %1 KB at most</source>
        <translation>Слишком длинный для телефонов: не больше %1 KB</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>tolvane::SharedNowRow</name>
    <message>
        <source>Manage Shares…</source>
        <translation>Управлять доступом…</translation>
    </message>
    <message>
        <source>Nothing shared now</source>
        <translation>Сейчас ничего не открыто</translation>
    </message>
    <message>
        <source>1 entry shared now</source>
        <translation>Сейчас открыт 1 элемент</translation>
    </message>
    <message numerus="yes">
        <source>%n entries shared now</source>
        <translation>
            <numerusform>Сейчас открыт %n элемент</numerusform>
            <numerusform>Сейчас открыто %n элемента</numerusform>
            <numerusform>Сейчас открыто %n элементов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolvane::SharesDialog</name>
    <message>
        <source>gone</source>
        <translation>удалён</translation>
    </message>
    <message>
        <source>Shared with Phones</source>
        <translation>Открыто телефонам</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Скачано</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Закрыть доступ</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Закрыть доступ ко всему</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>[✕ Stopped] %1 no longer shared</source>
        <translation>[✕ Закрыто] %1 больше не доступен</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папка</translation>
    </message>
</context>
<context>
    <name>tolvane::SingleInstance</name>
    <message>
        <source>$XDG_RUNTIME_DIR is not set</source>
        <translation>$XDG_RUNTIME_DIR не задан</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>не удаётся заблокировать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user alone</source>
        <translation>%1 — не личная папка этого пользователя</translation>
    </message>
    <message>
        <source>too many paths to hand over at once</source>
        <translation>слишком много путей для передачи за раз</translation>
    </message>
    <message>
        <source>nothing answers at %1 (%2)</source>
        <translation>по адресу %1 никто не отвечает (%2)</translation>
    </message>
    <message>
        <source>the running Tolvane did not confirm: %1</source>
        <translation>запущенный Tolvane не подтвердил: %1</translation>
    </message>
    <message>
        <source>the running Tolvane gave an unexpected answer</source>
        <translation>запущенный Tolvane ответил неожиданно</translation>
    </message>
</context>
<context>
    <name>tolvane::TextExchange</name>
    <message numerus="yes">
        <source>… %n older texts came faster than they could be kept</source>
        <translation>
            <numerusform>… %n более ранний текст пришёл быстрее, чем его удалось сохранить</numerusform>
            <numerusform>… %n более ранних текста пришли быстрее, чем их удалось сохранить</numerusform>
            <numerusform>… %n более ранних текстов пришли быстрее, чем их удалось сохранить</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Text] %1</source>
        <translation>[↓ Текст] %1</translation>
    </message>
    <message>
        <source>Not shared: the text is empty</source>
        <translation>Не открыто: текст пуст</translation>
    </message>
    <message>
        <source>Not shared: the text is larger than %1 KB</source>
        <translation>Не открыто: текст больше %1 KB</translation>
    </message>
    <message>
        <source>Not shared: the text is not valid UTF-8</source>
        <translation>Не открыто: текст не в корректной UTF-8</translation>
    </message>
    <message>
        <source>[→ Mobile] Text: %1</source>
        <translation>[→ Телефон] Текст: %1</translation>
    </message>
    <message>
        <source>[→ Mobile] Stopped sharing text: %1</source>
        <translation>[→ Телефон] Доступ к тексту закрыт: %1</translation>
    </message>
</context>
<context>
    <name>tolvane::TextsDialog</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copied ✓</source>
        <translation>Скопировано ✓</translation>
    </message>
    <message>
        <source>Texts — Tolvane</source>
        <translation>Тексты — Tolvane</translation>
    </message>
    <message>
        <source>From phones, this run</source>
        <translation>С телефонов, за этот запуск</translation>
    </message>
    <message>
        <source>Shared with phones</source>
        <translation>Открыто телефонам</translation>
    </message>
    <message>
        <source>Stop Sharing All</source>
        <translation>Закрыть доступ ко всему</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No texts from phones yet.</source>
        <translation>С телефонов пока нет текстов.</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Получено в %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>No texts shared.</source>
        <translation>Нет открытых текстов.</translation>
    </message>
    <message>
        <source>Shared %1</source>
        <translation>Открыт в %1</translation>
    </message>
    <message>
        <source>Stop Sharing</source>
        <translation>Закрыть доступ</translation>
    </message>
</context>
<context>
    <name>tolvane::TransferLog</name>
    <message>
        <source>… %1 transfer not shown</source>
        <translation>… %1 передача не показана</translation>
    </message>
    <message numerus="yes">
        <source>… %1 transfers not shown</source>
        <translation>
            <numerusform>… %1 передача не показана</numerusform>
            <numerusform>… %1 передачи не показаны</numerusform>
            <numerusform>… %1 передач не показано</numerusform>
        </translation>
    </message>
    <message>
        <source>[↓ Received]   %1 (%2) → %3</source>
        <translation>[↓ Получено]   %1 (%2) → %3</translation>
    </message>
    <message>
        <source>[↑ Downloaded] %1 (%2) by mobile</source>
        <translation>[↑ Скачано] %1 (%2) телефоном</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>a link that leads nowhere</source>
        <translation>ссылка в никуда</translation>
    </message>
    <message>
        <source>a link that leads outside the folder</source>
        <translation>ссылка за пределы папки</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>ссылка на папку</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message numerus="yes">
        <source>%n more left out</source>
        <translation>
            <numerusform>ещё %n пропущен</numerusform>
            <numerusform>ещё %n пропущено</numerusform>
            <numerusform>ещё %n пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>[⚠ Left out] %1 — %2</source>
        <translation>[⚠ Пропущено] %1 — %2</translation>
    </message>
</context>
</TS>
