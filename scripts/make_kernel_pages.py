#!/usr/bin/env python3
"""Writes the manual's kernel function pages from scripts/kernel_table.txt.

Usage: scripts/make_kernel_pages.py [HELP_FOLDER]   (default: data/help)
Makes scc/kernels.html (the index, in kernel table order) and one scc/kernel_<name>.html per
function. Run it after editing the table and commit the pages with it.
"""
import html
import pathlib
import sys

from help_page import ROOT, scc_page


def read_table():
    rows = []
    for line in (ROOT / "scripts" / "kernel_table.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            name, returns, params, text = line.split("|")
            rows.append((name, returns, params, text))
    return rows


def call_form(name, params):
    """The call as a script writes it: Name(arg ...), optional arguments in brackets."""
    if params in ("none", ""):
        return f"{name}()"
    args = []
    for part in params.split(","):
        word = part.strip().split(" ")[-1]
        optional = part.strip().startswith("[") or part.strip().endswith("]")
        word = word.strip("[]")
        args.append(f"[{word}]" if optional and word != "..." else word)
    return f"{name}({' '.join(args)})"


def kernel_page(name, returns, params, text):
    e = html.escape
    return scc_page(f"{name} - kernel function", f"{name}, kernel function",
                    f"<h1>{e(name)}</h1>\n"
            + f"<p class=\"signature\">{e(returns)} <b>{e(name)}</b>({e(params)})</p>\n"
            + f"<pre class=\"syntax\">{e(call_form(name, params))}</pre>\n"
            + f"<p>{e(text)}</p>\n"
            + "<p>A kernel function is called like a procedure: its name followed by its arguments "
              "in one pair of parentheses (a single argument needs none). The value it returns is "
              "the call's value, so the call can stand wherever a value is expected. Arguments in "
              "brackets may be left out. See <a href=\"language.html#calls\">calls</a>.</p>\n",
                    "kernels.html", "Kernel functions")


def index_page(rows):
    e = html.escape
    items = "\n".join(
        f"<tr><td>{e(r)}</td><td><a href=\"kernel_{n.lower()}.html\">{e(n)}</a></td><td>{e(p)}</td></tr>"
        for n, r, p, _ in rows)
    return scc_page("Kernel functions", "kernel functions, callk, vocab.999",
                    "<h1>Kernel functions</h1>\n"
            + "<p>The kernel is the part of the interpreter that scripts call for everything they cannot "
              "do themselves: drawing, sound, lists, files, the parser. A game names its kernel functions "
              "in vocab.999; the compiler reads that list at the start of every compile, and a call of a "
              "name found there becomes a kernel call. The script editor's kernel reference pane lists the "
              "same functions; its menu opens these pages.</p>\n"
            + "<table>\n<tr><th>Returns</th><th>Function</th><th>Parameters</th></tr>\n"
            + items + "\n</table>\n",
                    "kernels.html", "Kernel functions")


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "data" / "help"
    scc = folder / "scc"
    scc.mkdir(parents=True, exist_ok=True)
    rows = read_table()
    for old in scc.glob("kernel_*.html"):
        old.unlink()
    for row in rows:
        (scc / f"kernel_{row[0].lower()}.html").write_text(kernel_page(*row))
    (scc / "kernels.html").write_text(index_page(rows))


if __name__ == "__main__":
    main()
