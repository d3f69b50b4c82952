"""Puts freshly measured rows into the benchmark's table, and the summary of
one row per program into the README.

Rows of programs measured in this run replace that program's old rows; rows
of programs not measured stay, so `bench/run gridhint` updates gridhint only.
Old rows stay only under the same header: a table with other columns, or
measured on a machine with another number of cores, is replaced whole.

Usage: python3 bench/update_readme.py BENCH_README README RESULTS
"""
import sys

TABLE = "<!-- performance table -->", "<!-- end of performance table -->"
SUMMARY = "<!-- summary table -->", "<!-- end of summary table -->"

# The row of each program that the summary shows: its large workload, beside
# what it is compared with first.
HEADLINES = {
    "commonseq": "200,000 pairs of 104-byte lines",
    "digitmul": "30,000 pairs of 600 digits",
    "gridhint": "4000 fields of 100 x 100",
    "hexwalk": "5M steps up to 100102",
    "runmedian": "10,000,000 random values",
    "squarepath": "5M steps up to 46340^2",
    "sumreach": "3,000,000 whole pairs",
}


def rows(lines):
    return [line for line in lines if line.startswith("| ") and not line.startswith("| Program")]


def cells(row):
    return [cell.strip() for cell in row.strip().strip("|").split("|")]


def replace_between(text, marks, body):
    head, rest = text.split(marks[0], 1)
    _, tail = rest.split(marks[1], 1)
    return f"{head}{marks[0]}\n{body}\n{marks[1]}{tail}"


def merged_table(bench_readme, results):
    head, rest = bench_readme.split(TABLE[0], 1)
    table = rest.split(TABLE[1], 1)[0]
    new_rows = rows(results)
    header = results[:2]
    old_lines = table.strip().splitlines()
    measured = {cells(row)[0] for row in new_rows}
    kept = []
    if old_lines[:1] == header[:1]:
        kept = [row for row in rows(old_lines) if cells(row)[0] not in measured]
    merged = sorted(kept + new_rows, key=lambda row: cells(row)[0])
    return header, merged


def summary(header, merged):
    columns = cells(header[0])
    at_cores = columns[4]  # "Time, N cores"
    lines = [f"| Program | Workload | {at_cores} | Compared with | Ratio |", "|---|---|---|---|---|"]
    for program, workload in sorted(HEADLINES.items()):
        for row in merged:
            c = cells(row)
            if c[0] == program and c[1] == workload:
                lines.append(f"| {c[0]} | {c[1]} | {c[4]} | {c[6]} | {c[7]} |")
                break
    return "\n".join(lines)


def main(bench_readme_path, readme_path, results_path):
    results = open(results_path).read().splitlines()
    bench_readme = open(bench_readme_path).read()
    header, merged = merged_table(bench_readme, results)
    open(bench_readme_path, "w").write(replace_between(bench_readme, TABLE, "\n".join(header + merged)))
    readme = open(readme_path).read()
    open(readme_path, "w").write(replace_between(readme, SUMMARY, summary(header, merged)))


if __name__ == "__main__":
    main(*sys.argv[1:])
