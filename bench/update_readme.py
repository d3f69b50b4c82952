"""Puts freshly measured rows into the README's performance table.

Rows of programs measured in this run replace that program's old rows; rows
of programs not measured stay, so `bench/run gridhint` updates gridhint only.
Old rows stay only under the same header: a table with other columns, or
measured on a machine with another number of cores, is replaced whole.
"""
import sys

START, END = "<!-- performance table -->", "<!-- end of performance table -->"


def rows(lines):
    return [line for line in lines if line.startswith("| ") and not line.startswith("| Program")]


def main(readme_path, results_path):
    readme = open(readme_path).read()
    results = open(results_path).read().splitlines()
    head, rest = readme.split(START, 1)
    table, tail = rest.split(END, 1)
    new_rows = rows(results)
    header = results[:2]
    old_lines = table.strip().splitlines()
    measured = {row.split("|")[1].strip() for row in new_rows}
    kept = []
    if old_lines[:1] == header[:1]:
        kept = [row for row in rows(old_lines) if row.split("|")[1].strip() not in measured]
    merged = sorted(kept + new_rows, key=lambda row: row.split("|")[1].strip())
    body = "\n".join(header + merged)
    open(readme_path, "w").write(f"{head}{START}\n{body}\n{END}{tail}")


if __name__ == "__main__":
    main(*sys.argv[1:])
