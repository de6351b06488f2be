#!/usr/bin/python3
"""The window as a screen reader meets it, read over AT-SPI.

Starts the real program under an Xvfb screen of its own, with a private session bus and
accessibility bus (dbus-daemon and at-spi-bus-launcher), and reads its accessible tree with
pyatspi: every control is named, no name carries emoji or arrows, and the objects that matter
have the names and roles a screen reader speaks. Then it listens to the event stream while a
phone uploads a file, while the server goes live, and while the port is taken.

Usage: accessible_tree_test.py PROGRAM
"""
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request

PROGRAM = None

# Emoji, arrows, dingbats and the like: what a screen reader would read aloud as symbol names.
SYMBOLS = re.compile(
    '[\u2190-\u21ff\u2300-\u23ff\u25a0-\u27bf\u2900-\u297f\u2b00-\u2bff\ufe0f\uff0b'
    '\U0001f000-\U0001faff]')


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Session:
    """Xvfb, a session bus and an accessibility bus, all of this test's own."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix='tolvane-a11y-')
        self.procs = []
        self.env = dict(os.environ)
        for key in ('DBUS_SESSION_BUS_ADDRESS', 'AT_SPI_BUS_ADDRESS', 'WAYLAND_DISPLAY',
                    'QT_QPA_PLATFORM'):
            self.env.pop(key, None)
        runtime = os.path.join(self.dir, 'run')
        os.mkdir(runtime, 0o700)
        self.env.update(HOME=self.dir, XDG_RUNTIME_DIR=runtime, LANG='C.UTF-8',
                        QT_ACCESSIBILITY='1', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                        NO_AT_BRIDGE='0', QT_QPA_PLATFORM='xcb')

    def start(self):
        read, write = os.pipe()
        self._spawn(['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x900x24',
                     '-nolisten', 'tcp'], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as f:
            self.env['DISPLAY'] = ':' + f.readline().strip()
        config = os.path.join(self.dir, 'session.conf')
        with open(config, 'w') as f:
            f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration'
                    ' 1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/'
                    'busconfig.dtd"><busconfig><type>session</type>'
                    f'<listen>unix:dir={self.dir}</listen><auth>EXTERNAL</auth>'
                    '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
                    '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>')
        bus = self._spawn(['dbus-daemon', '--config-file', config, '--nofork',
                           '--print-address'], stdout=subprocess.PIPE)
        self.env['DBUS_SESSION_BUS_ADDRESS'] = bus.stdout.readline().decode().strip()
        bus.stdout.close()
        self._spawn(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
        os.environ.update({k: self.env[k] for k in ('DBUS_SESSION_BUS_ADDRESS', 'DISPLAY')})
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            probe = subprocess.run(
                ['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus',
                 '/org/a11y/bus', 'org.a11y.Bus.GetAddress'], env=self.env,
                capture_output=True)
            if probe.returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError('the accessibility bus did not start')

    def _spawn(self, argv, **kw):
        # A process group each, so the buses the launcher starts end with it.
        proc = subprocess.Popen(argv, env=self.env, start_new_session=True,
                                stderr=(None if os.environ.get("TOLVANE_TREE") else subprocess.DEVNULL), **kw)
        self.procs.append(proc)
        return proc

    def stop(self):
        for proc in reversed(self.procs):
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


SESSION = None
pyatspi = None
Atspi = None
GLib = None


def setUpModule():
    global SESSION, pyatspi, Atspi, GLib
    SESSION = Session()
    SESSION.start()
    # Atspi finds the accessibility bus through the session bus at import.
    import pyatspi as pyatspi_module
    from gi.repository import Atspi as atspi_module
    from gi.repository import GLib as glib
    pyatspi, Atspi, GLib = pyatspi_module, atspi_module, glib


def tearDownModule():
    SESSION.stop()


def wait_for(predicate, what, last=None, seconds=40):
    """Runs the event loop until predicate() is true; last() says what was seen instead."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError('timed out waiting for ' + what + (f' (saw {last()!r})' if last else ''))


class Program:
    def __init__(self, port, files=()):
        self.port = port
        self.proc = SESSION._spawn([PROGRAM, '--port', str(port), *files],
                                   stdout=subprocess.DEVNULL)

    def app(self):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                # This launch's, not one that ended a moment ago.
                if app is not None and app.get_process_id() == self.proc.pid:
                    if app.childCount > 0:
                        return app
            return None
        app = wait_for(find, 'the program on the accessibility bus')
        # Names are read afresh every time, not from a cache that an event may not reach.
        app.set_cache_mask(Atspi.Cache.NONE)
        return app

    def stop(self):
        os.killpg(self.proc.pid, signal.SIGTERM)
        self.proc.wait()


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def objects(app):
    return [(o.getRoleName(), o.name or '', o) for o in walk(app)]


def find(app, role, name=None):
    for r, n, o in objects(app):
        if r == role and (name is None or n == name):
            return o
    return None


class EventLog:
    def __init__(self, *types):
        self.events = []
        self.types = types
        pyatspi.Registry.registerEventListener(self.events.append, *types)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.events.append, *self.types)

    def shown(self, role, starts):
        """A role object that became showing with a name starting with starts."""
        for e in self.events:
            try:
                if (e.type.startswith('object:state-changed:showing') and e.detail1 == 1 and
                        e.source.getRoleName() == role and
                        (e.source.name or '').startswith(starts)):
                    return e
            except Exception:  # the object may be gone already
                continue
        return None

    def types_seen(self):
        return [str(e.type) for e in self.events]


def upload(port, name, body):
    boundary = 'tolvaneboundary'
    data = (f'--{boundary}\r\nContent-Disposition: form-data; name="file"; filename="{name}"'
            f'\r\nContent-Type: application/octet-stream\r\n\r\n').encode() + body + \
        f'\r\n--{boundary}--\r\n'.encode()
    req = urllib.request.Request(f'http://127.0.0.1:{port}/upload', data=data, method='POST',
                                 headers={'Content-Type': f'multipart/form-data; boundary={boundary}'})
    with urllib.request.urlopen(req, timeout=10) as r:
        return r.status


CONTROLS = {'push button', 'link', 'text', 'entry', 'check box', 'radio button', 'combo box',
            'image', 'slider', 'spin button', 'page tab', 'menu item', 'toggle button',
            'status bar', 'notification', 'alert', 'heading'}


class AccessibleTree(unittest.TestCase):
    def test_names_roles_and_announcements(self):
        shared = os.path.join(SESSION.dir, 'report 2024.pdf')
        with open(shared, 'wb') as f:
            f.write(b'pdf')
        events = EventLog('object:state-changed:showing', 'object:property-change:accessible-name')
        # The port is free when chosen, but another test may take it before the program binds
        # it: then a fresh port is tried.
        for _ in range(5):
            port = free_port()
            program = Program(port, [shared])
            app = program.app()
            status = wait_for(lambda: find(app, 'status bar'), 'the status bar')
            said = wait_for(lambda: status.name if not status.name.startswith('Server starting')
                            else None, 'the status bar to leave its start', lambda: status.name)
            if said.startswith('Server live at '):
                break
            program.stop()
        try:
            address = status.name[len('Server live at '):]
            self.assertTrue(address.endswith(f':{port}'), status.name)
            all_objects = objects(app)
            if os.environ.get('TOLVANE_TREE'):
                print('\n'.join(f'{r}: {n}' for r, n, _ in all_objects))
            # What a user can reach: showing controls and every showing focusable object.
            bad = [(r, n) for r, n, o in all_objects
                   if o.getState().contains(pyatspi.STATE_SHOWING) and
                   (r in CONTROLS or o.getState().contains(pyatspi.STATE_FOCUSABLE)) and
                   r != 'scroll bar' and not n.strip()]
            self.assertEqual(bad, [], 'unnamed controls')
            symbols = [(r, n) for r, n, _ in all_objects if SYMBOLS.search(n)]
            self.assertEqual(symbols, [], 'names with emoji or arrows')

            url = 'http://' + address
            expected = [
                ('image', f'QR code for {url}'),
                ('text', 'Transfer log'),
                ('push button', 'Remove report 2024.pdf'),
                ('push button', 'Open Received Folder'),
                ('push button', 'Choose Files'),
                ('push button', 'Share with Mobile'),
                ('heading', 'Scan to Connect'),
                ('heading', 'Send File to Mobile'),
                ('heading', 'Transfer Log'),
                ('heading', 'About Tolvane'),
                ('label', url),
            ]
            names = {(r, n) for r, n, _ in all_objects}
            for want in expected:
                self.assertIn(want, names)
            self.assertEqual(status.childCount, 0)  # one object, not a dot and a text
            links = [o for r, n, o in all_objects if r == 'link']
            self.assertEqual(len(links), 1)
            self.assertTrue(links[0].name)
            # The tooltip says the same as the name (Qt gives it as the description).
            remove = find(app, 'push button', 'Remove report 2024.pdf')
            self.assertEqual(remove.description, 'Remove report 2024.pdf')
            # The address can be reached by Tab, to be selected and copied.
            address_label = find(app, 'label', url)
            self.assertTrue(address_label.getState().contains(pyatspi.STATE_FOCUSABLE))

            # The server going live and a received file are shown as notifications.
            wait_for(lambda: events.shown('notification', 'Server live at'), 'live notice')
            self.assertEqual(upload(port, 'photo.jpg', b'x' * 2048), 200)
            notice = wait_for(lambda: events.shown('notification', 'Received photo.jpg'),
                              'the received file notice')
            self.assertEqual(notice.source.name, 'Received photo.jpg, 2.0 KB')

            # Sharing, pressed as a screen reader presses it.
            share = find(app, 'push button', 'Share with Mobile')
            actions = share.queryAction()
            press = [i for i in range(actions.nActions) if actions.getName(i) == 'Press']
            self.assertTrue(press, 'the share button has a press action')
            actions.doAction(press[0])
            wait_for(lambda: events.shown('notification', 'Shared with phones: report 2024.pdf'),
                     'the shared notice')
            # The box that says so is read in words too.
            said = wait_for(lambda: [n for r, n, o in objects(app) if n.startswith('Files are ready')],
                            'the information box')
            self.assertEqual(said, ['Files are ready! Open Tolvane on your phone, then the Receive'
                                    ' tab, and tap Save.'])
            self.assertEqual([(r, n) for r, n, _ in objects(app) if SYMBOLS.search(n)], [])
        finally:
            events.close()
            program.stop()

    def test_taken_port_is_an_alert(self):
        with socket.socket() as holder:
            holder.bind(('0.0.0.0', 0))
            holder.listen()
            port = holder.getsockname()[1]
            events = EventLog('object:state-changed:showing')
            program = Program(port)
            try:
                app = program.app()
                alert = wait_for(lambda: events.shown('alert', f'Port {port} is in use'),
                                 'the port alert')
                self.assertEqual(alert.source.name, f'Port {port} is in use by another program')
                self.assertIsNotNone(
                    find(app, 'status bar', f'Port {port} is in use by another program'))
            finally:
                events.close()
                program.stop()


def tools_missing():
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        return 'pyatspi'
    for tool in ('Xvfb', 'dbus-daemon', 'dbus-send', '/usr/libexec/at-spi-bus-launcher'):
        if shutil.which(tool) is None:
            return tool
    return None


if __name__ == '__main__':
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    missing = tools_missing()
    if missing:
        print(f'skipped: {missing} is not installed (scripts/install-deps.sh test)')
        sys.exit(77)
    unittest.main(verbosity=2)
