#!/usr/bin/env python3
"""Writes the manual's class reference from the template game's sources.

Usage: scripts/make_class_pages.py [HELP_FOLDER]   (default: data/help)
Reads data/template/src/*.sc and makes scc/classsys.html (the class tree) and one
scc/class_<name>.html per class: its superclasses, its properties with their initial values
and the class that declares each, its methods with their parameters, and its subclasses. A
class's one-line summary comes from scripts/class_summaries.txt. Run it after changing the
template's classes and commit the pages with it.
"""
import html
import pathlib
import re
import sys

from help_page import ROOT, scc_page

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"|\{[^}]*\}|\'[^\']*\'|[()]|[^\s()]+', re.S)


def tokens(text):
    return [t for t in TOKEN.findall(text) if not t.startswith("//") and not t.startswith("/*")]


def read_form(toks, i):
    """The form starting at toks[i] == '(' as a nested list, and the index after it."""
    out = []
    i += 1
    while i < len(toks) and toks[i] != ")":
        if toks[i] == "(":
            sub, i = read_form(toks, i)
            out.append(sub)
        else:
            out.append(toks[i])
            i += 1
    return out, i + 1


class Klass:
    def __init__(self, name, sup, script, source):
        self.name, self.sup, self.script, self.source = name, sup, script, source
        self.props, self.methods = [], []


def read_classes():
    classes = {}
    for source in sorted((ROOT / "data" / "template" / "src").glob("*.sc")):
        toks = tokens(source.read_text())
        i, script = 0, None
        while i < len(toks):
            if toks[i] != "(":
                i += 1
                continue
            form, i = read_form(toks, i)
            if form[:1] == ["script"]:
                script = form[1]
            if form[:1] != ["class"]:
                continue
            rest = form[1:]
            if rest[:1] == ["public"]:
                rest = rest[1:]
            k = Klass(rest[0], rest[2] if rest[1:2] == ["of"] else None, script, source.name)
            for part in rest:
                if isinstance(part, list) and part[:1] == ["properties"]:
                    pairs = part[1:]
                    k.props += [(pairs[j], pairs[j + 1]) for j in range(0, len(pairs) - 1, 2)]
                elif isinstance(part, list) and part[:1] == ["method"]:
                    k.methods.append((part[1][0], [p for p in part[1][1:] if isinstance(p, str) and p != ","]))
            classes[k.name] = k
    return classes


def chain(classes, k):
    out = []
    while k.sup and k.sup in classes:
        k = classes[k.sup]
        out.append(k)
    return out


def read_summaries():
    out = {}
    for line in (ROOT / "scripts" / "class_summaries.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            name, text = line.split("|", 1)
            out[name] = text
    return out


def link(name):
    return f'<a href="class_{name.lower()}.html">{html.escape(name)}</a>'


def class_page(classes, k, summary):
    e = html.escape
    supers = chain(classes, k)
    # Properties: the whole list in order, inherited first, each with the class that set its value.
    props, owner = {}, {}
    for c in reversed([k] + supers):
        for name, value in c.props:
            props[name] = value
            owner.setdefault(name, c.name)
    methods = {}
    for c in reversed([k] + supers):
        for name, params in c.methods:
            methods[name] = (params, c.name)
    subs = sorted(c.name for c in classes.values() if c.sup == k.name)
    rows = "".join(
        f"<tr><td><code>{e(n)}</code></td><td><code>{e(v)}</code></td><td>{link(owner[n]) if owner[n] != k.name else 'this class'}</td></tr>\n"
        for n, v in props.items())
    mrows = "".join(
        f"<tr><td><code>({e(n)}{''.join(' ' + e(p) for p in params)})</code></td><td>{link(c) if c != k.name else 'this class'}</td></tr>\n"
        for n, (params, c) in sorted(methods.items()))
    body = f"<h1>{e(k.name)}</h1>\n<p>{e(summary)}</p>\n"
    body += "<p>Inherits from: " + (" &larr; ".join(link(c.name) for c in supers) if supers else "nothing (the root class)") + "</p>\n"
    body += f"<p>Declared in <code>{e(k.source)}</code> (script {e(str(k.script))}); a script that uses it says <code>(use \"{e(k.source[:-3])}\")</code>.</p>\n"
    body += "<h2>Properties</h2>\n"
    body += ("<table>\n<tr><th>Property</th><th>Initial value</th><th>Declared by</th></tr>\n" + rows + "</table>\n") if rows else "<p>Only the four standard properties (species, superClass, -info-, name).</p>\n"
    body += "<h2>Methods</h2>\n"
    body += ("<table>\n<tr><th>Method</th><th>Defined by</th></tr>\n" + mrows + "</table>\n") if mrows else "<p>None.</p>\n"
    if subs:
        body += "<h2>Subclasses</h2>\n<p>" + ", ".join(link(s) for s in subs) + "</p>\n"
    return scc_page(f"{k.name} - class", f"{k.name}, class", body, "classsys.html", "The class system")


def tree(classes, name, depth):
    kids = sorted(c.name for c in classes.values() if c.sup == name)
    out = f"<li>{link(name)}"
    if kids:
        out += "\n<ul>\n" + "".join(tree(classes, kid, depth + 1) for kid in kids) + "</ul>\n"
    return out + "</li>\n"


def index_page(classes, summaries):
    roots = sorted(c.name for c in classes.values() if not c.sup or c.sup not in classes)
    return scc_page("The class system", "class system, classes, template game, Obj",
                    "<h1>The class system</h1>\n"
            + "<p>The template game comes with a class system written in the script language: the "
              "objects every game needs (rooms, actors, the player, the game itself, windows and "
              "dialogs) as classes your scripts use, subclass and make instances of. Its sources are "
              "in the new game's <code>src</code> folder; a script reaches the classes of a source "
              "file with <code>use</code>. Each class below has a page with its properties and "
              "methods, inherited ones included.</p>\n"
            + "<ul>\n" + "".join(tree(classes, r, 0) for r in roots) + "</ul>\n"
            + "<h2>All classes</h2>\n<table>\n"
            + "".join(f"<tr><td>{link(n)}</td><td>{html.escape(summaries[n])}</td></tr>\n" for n in sorted(classes))
            + "</table>\n",
                    "classsys.html", "The class system")


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "data" / "help"
    scc = folder / "scc"
    scc.mkdir(parents=True, exist_ok=True)
    classes = read_classes()
    summaries = read_summaries()
    missing = sorted(set(classes) - set(summaries))
    if missing:
        sys.exit("no summary in scripts/class_summaries.txt for: " + ", ".join(missing))
    for old in scc.glob("class_*.html"):
        old.unlink()
    for k in classes.values():
        (scc / f"class_{k.name.lower()}.html").write_text(class_page(classes, k, summaries[k.name]))
    (scc / "classsys.html").write_text(index_page(classes, summaries))


if __name__ == "__main__":
    main()
