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
        <source>Tolvane is a free, open local-network file transfer utility that lets you move files between your Windows desktop and any mobile device on the same Wi-Fi — no cables, no cloud, no sign-in.</source>
        <translation>Tolvane — свободная открытая программа для передачи файлов по локальной сети: она переносит файлы между вашим компьютером с Windows и любым мобильным устройством в той же сети Wi-Fi — без кабелей, без облака, без входа в аккаунт.</translation>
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
</context>
<context>
    <name>tolvane::OutsideFiles</name>
    <message>
        <source>no such file</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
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
</context>
<context>
    <name>tolvane::QueueView</name>
    <message>
        <source>No files chosen — click Choose Files</source>
        <translation>Файлы не выбраны — нажмите «Выбрать файлы»</translation>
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
        <translation>Выбрать файлы</translation>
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
</context>
</TS>
