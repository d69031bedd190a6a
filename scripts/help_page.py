"""The frame of a generated page of the manual's scc folder, shared by the page generators."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent


def scc_page(title, keywords, body, index_page, index_title):
    """A whole page: head with title and index keywords, `body`, and the links back."""
    return (f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>{title}</title>
<meta name="keywords" content="{keywords}">
<link rel="stylesheet" href="../style.css"></head>
<body>
{body}<p class="nav"><a href="{index_page}">{index_title}</a> &middot; <a href="language.html">The script language</a> &middot; <a href="../main.html">Contents</a></p>
</body></html>
""")
