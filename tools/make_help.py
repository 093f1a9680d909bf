#!/usr/bin/env python3
"""Builds data/TESSARY.HLP from the readable source tools/help_source.txt.

The help file is a file of 81-byte records: 79 characters padded with blanks,
then CR LF.  Record 1 is the index: for topic t, characters 4t+1 to 4t+3 hold
the three-digit number of the topic's first record.  The pages of the topics
follow, 24 records each.

Source format: "@@ topic N" starts topic N, "@@ page" starts a new page of the
current topic, "@@ #" lines are comments.  Every other line is one screen row.

Usage: make_help.py [--check] [SOURCE [OUTPUT]]
  --check  only compare the generated file with OUTPUT (exit 1 when different).
"""

import pathlib
import re
import sys

WIDTH = 79
PAGE_ROWS = 24
# The viewer wraps to the first page once a page would start past record 460.
MAX_PAGES = 20

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_SOURCE = ROOT / "tools" / "help_source.txt"
DEFAULT_OUTPUT = ROOT / "data" / "TESSARY.HLP"

# Screen areas the settings form writes over its label pages: (topic, rows,
# first column the form uses).  Labels must end before that column.
FORM_LIMITS = [
    (14, range(2, 3), 46),    # first-run note at row 2, column 46
    (14, range(4, 16), 59),   # values of settings page 1
    (15, range(4, 13), 44),   # values of the printer page
    (15, range(13, 23), 1),   # list of printer description files
]


class SourceError(Exception):
    pass


def parse(text):
    """Returns {topic: [pages]}, each page a list of rows."""
    topics = {}
    current = None
    for number, line in enumerate(text.splitlines(), start=1):
        if line.startswith("@@"):
            command = line[2:].strip()
            match = re.fullmatch(r"topic\s+(\d+)", command)
            if match:
                current = int(match.group(1))
                if current in topics:
                    raise SourceError(f"line {number}: topic {current} given twice")
                topics[current] = [[]]
            elif command == "page":
                if current is None:
                    raise SourceError(f"line {number}: page break outside a topic")
                topics[current].append([])
            elif not command.startswith("#"):
                raise SourceError(f"line {number}: unknown marker {line!r}")
            continue
        if current is None:
            if line.strip():
                raise SourceError(f"line {number}: text before the first topic")
            continue
        check_row(number, line)
        page = topics[current][-1]
        if len(page) == PAGE_ROWS:
            raise SourceError(f"line {number}: page of topic {current} has more than "
                              f"{PAGE_ROWS} rows")
        page.append(line)
    return topics


def check_row(number, line):
    if len(line) > WIDTH:
        raise SourceError(f"line {number}: {len(line)} characters, at most {WIDTH}")
    if not all(" " <= ch <= "~" for ch in line):
        raise SourceError(f"line {number}: only printable ASCII is allowed")


def check_form_pages(topics):
    for topic, rows, column in FORM_LIMITS:
        pages = topics.get(topic)
        if pages is None:
            continue
        page = pages[0]
        for row in rows:
            text = page[row - 1].rstrip() if row <= len(page) else ""
            if len(text) >= column:
                raise SourceError(f"topic {topic}, row {row}: text must end before "
                                  f"column {column}")


def build(topics):
    if not topics:
        raise SourceError("no topics")
    if 0 not in topics:
        raise SourceError("topic 0 (general help) is missing")
    last = max(topics)
    if 4 * (last + 1) > WIDTH:
        raise SourceError(f"topic {last} does not fit in the index record")
    pages = sum(len(p) for p in topics.values())
    if pages > MAX_PAGES:
        raise SourceError(f"{pages} pages; the viewer reaches only {MAX_PAGES}")

    first_record = {}
    body = []
    for topic in sorted(topics):
        first_record[topic] = 2 + len(body)
        for page in topics[topic]:
            body.extend(page + [""] * (PAGE_ROWS - len(page)))
    # A topic the source leaves out opens the general help.
    index = "".join(f"{first_record.get(t, first_record[0]):03d} " for t in range(last + 1))
    records = [index] + body
    return b"".join(r.ljust(WIDTH).encode("ascii") + b"\r\n" for r in records)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    source = pathlib.Path(args[0]) if args else DEFAULT_SOURCE
    output = pathlib.Path(args[1]) if len(args) > 1 else DEFAULT_OUTPUT
    try:
        topics = parse(source.read_text(encoding="ascii"))
        check_form_pages(topics)
        data = build(topics)
    except (SourceError, UnicodeDecodeError) as error:
        print(f"{source}: {error}", file=sys.stderr)
        return 2
    if check:
        if not output.exists() or output.read_bytes() != data:
            print(f"{output} is out of date; run {pathlib.Path(__file__).name}",
                  file=sys.stderr)
            return 1
        return 0
    output.write_bytes(data)
    print(f"{output}: {len(data) // (WIDTH + 2)} records")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
