"""Interleaved rounds: each round runs every step once, in turn forwards and backwards, so that
no server always goes first on a machine whose speed drifts."""


def interleaved(rounds, steps, before_each=None):
    for r in range(rounds):
        if before_each:
            before_each()
        for step in steps if r % 2 == 0 else reversed(steps):
            step()
