"""What a case hands back: its report lines and its verdicts."""


class Report:
    def __init__(self):
        self.lines = []
        self.verdicts = []

    def line(self, text):
        """A report line; a callable is read once every case has run, for a line that shows a
        figure another case measures."""
        self.lines.append(text)

    def verdict(self, ok, text):
        self.verdicts.append((bool(ok), text))

    def printed_lines(self):
        return [line() if callable(line) else line for line in self.lines]

    def printed_verdicts(self):
        return [("PASS  " if ok else "FAIL  ") + text for ok, text in self.verdicts]

    @property
    def failed(self):
        return any(not ok for ok, _ in self.verdicts)
