#!/usr/bin/env python3
"""Reads the stand-in client's transcript and the posters' expected-lines files.

Both are sequences of records: a header line whose last field is the byte
count, then exactly that many raw bytes, then "\\n". The transcript's header
is "<unix seconds.ms> <room> <counter seconds> <count>" (the counter is the
performance counter the program's waits read), an expected file's "<count>".

  transcript.py show FILE                 records as UTF-8 (from Windows-1252)
  transcript.py count FILE                number of records
  transcript.py split FILE DIR            each record's bytes to DIR/NNN.bin (from 000)
                                          and DIR/index, "NNN seconds room bytes counter" a
                                          line; the complete records when the file
                                          ends in the middle of one (then exit 1)
  transcript.py follow FILE               prints each record as it arrives, as
                                          "HH:MM:SS  room N: text" in UTF-8, until
                                          ended
  transcript.py compare ACTUAL EXPECTED [--room N] [--skip K]
                                          same messages, byte for byte, in order
                                          (all received by room N; the first K
                                          received ones left out)
"""
import os
import sys
import time


def parse_complete(path):
    """Returns (the complete records as (header fields, payload bytes), the
    error that stopped the reading or None)."""
    with open(path, "rb") as f:
        data = f.read()
    records = []
    at = 0
    while at < len(data):
        end = data.find(b"\n", at)
        if end < 0:
            return records, ValueError(f"{path}: header without end at byte {at}")
        fields = data[at:end].decode("ascii", errors="replace").split()
        if not fields or not fields[-1].isdigit():
            return records, ValueError(f"{path}: bad header {data[at:end]!r} at byte {at}")
        count = int(fields[-1])
        start = end + 1
        stop = start + count
        if stop + 1 > len(data):
            return records, ValueError(f"{path}: record at byte {at} is cut short")
        if data[stop:stop + 1] != b"\n":
            return records, ValueError(f"{path}: record at byte {at} does not end where its count says")
        records.append((fields[:-1], data[start:stop]))
        at = stop + 1
    return records, None


def parse(path):
    """Returns a list of (header fields, payload bytes); raises ValueError."""
    records, error = parse_complete(path)
    if error:
        raise error
    return records


def transcript_fields(fields, path):
    """A transcript header's (seconds, room, counter); raises ValueError."""
    if len(fields) != 3 or not fields[1].isdigit():
        raise ValueError(f"{path}: bad transcript header {' '.join(fields)!r}")
    seconds, room, counter = fields
    for time_field in (seconds, counter):
        whole, dot, part = time_field.partition(".")
        if not (whole.isdigit() and dot and part.isdigit()):
            raise ValueError(f"{path}: bad time {time_field!r}")
    return seconds, room, counter


def split(path, folder):
    """The transcript's records as folder/NNN.bin and folder/index."""
    records, error = parse_complete(path)
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        if name.endswith(".bin"):
            os.remove(os.path.join(folder, name))
    with open(os.path.join(folder, "index"), "w") as index:
        for n, (fields, payload) in enumerate(records):
            seconds, room, counter = transcript_fields(fields, path)
            with open(os.path.join(folder, f"{n:03d}.bin"), "wb") as out:
                out.write(payload)
            index.write(f"{n:03d} {seconds} {room} {len(payload)} {counter}\n")
    if error:
        raise error


def follow(path):
    shown_so_far = 0
    while True:
        try:
            records, _ = parse_complete(path)
        except OSError:
            records = []
        for fields, payload in records[shown_so_far:]:
            seconds, room, _ = transcript_fields(fields, path)
            clock = time.strftime("%H:%M:%S", time.localtime(float(seconds)))
            text = payload.decode("cp1252", errors="replace")
            print(f"{clock}  room {room}: {text}", flush=True)
        shown_so_far = max(shown_so_far, len(records))
        time.sleep(0.2)


def shown(payload):
    """Windows-1252 as readable UTF-8, control characters escaped."""
    text = payload.decode("cp1252", errors="backslashreplace")
    return "".join(c if c >= " " else f"\\x{ord(c):02x}" for c in text)


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def compare(actual_path, expected_path, room, skip):
    actual = parse(actual_path)[skip:]
    expected = parse(expected_path)
    ok = True
    if len(actual) != len(expected):
        print(f"{len(actual)} messages received, {len(expected)} expected")
        ok = False
    for i, ((fields, got), (_, want)) in enumerate(zip(actual, expected)):
        if got != want:
            at = first_difference(got, want)
            print(f"message {i + 1}: differs at byte {at} ({len(got)} bytes received, {len(want)} expected)")
            print(f"  received: {shown(got[max(0, at - 20):at + 40])}")
            print(f"  expected: {shown(want[max(0, at - 20):at + 40])}")
            ok = False
        if room is not None and (len(fields) < 2 or fields[1] != str(room)):
            print(f"message {i + 1}: received by room {fields[1] if len(fields) > 1 else '?'}, expected room {room}")
            ok = False
    for i, (_, got) in enumerate(actual[len(expected):], len(expected) + 1):
        print(f"extra message {i}: {shown(got)}")
    for i, (_, want) in enumerate(expected[len(actual):], len(actual) + 1):
        print(f"missing message {i}: {shown(want)}")
    if ok:
        print(f"{len(actual)} messages match byte for byte")
    return ok


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "show":
            for fields, payload in parse(argv[2]):
                print(" ".join(fields), len(payload), shown(payload))
            return 0
        if len(argv) == 3 and argv[1] == "count":
            print(len(parse(argv[2])))
            return 0
        if len(argv) == 4 and argv[1] == "split":
            split(argv[2], argv[3])
            return 0
        if len(argv) == 3 and argv[1] == "follow":
            follow(argv[2])
            return 0
        if len(argv) >= 4 and len(argv) % 2 == 0 and argv[1] == "compare":
            options = dict(zip(argv[4::2], argv[5::2]))
            if not set(options) <= {"--room", "--skip"}:
                print(__doc__)
                return 2
            room = int(options["--room"]) if "--room" in options else None
            skip = int(options.get("--skip", 0))
            return 0 if compare(argv[2], argv[3], room, skip) else 1
    except (OSError, ValueError) as error:
        print(error, file=sys.stderr)
        return 1
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
