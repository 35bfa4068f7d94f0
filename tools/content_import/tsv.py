"""The content files' format: tab-separated UTF-8, a header row, no quoting."""
import csv


def read(path):
    """The header and the rows of a file."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    return rows[0], rows[1:]


def write(path, header, rows):
    with open(path, "w", encoding="utf-8", newline="") as f:
        for r in [header] + rows:
            f.write("\t".join(r) + "\n")
