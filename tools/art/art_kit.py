"""What the art scripts share: the repository's root, the palette of the look, the SVG document around a drawing and
its rendering to PNG with the content tool (veyrin-pack)."""
import pathlib
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]

PAPER, CARD, INK, MUTED, LINE = "#FBF8F4", "#FFFFFF", "#33303A", "#8E8896", "#ECE7E1"
ACCENT, SECOND, GOLD, SUCCESS = "#FF74A8", "#6C8CFF", "#FFC247", "#4CC38A"


def svg(width, height, body, view=None):
    """A drawing of that size, its view box the whole of it unless `view` (a text or four numbers) names another."""
    if view is None:
        view = (0, 0, width, height)
    if not isinstance(view, str):
        view = " ".join(str(number) for number in view)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">'
            f'{body}</svg>\n')


def render(pack, body, target):
    """Renders an SVG document to the PNG `target` at the document's own size."""
    target.parent.mkdir(parents=True, exist_ok=True)
    width = int(body.split('width="')[1].split('"')[0])
    height = int(body.split('height="')[1].split('"')[0])
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as file:
        file.write(body)
    subprocess.run([pack, "image", file.name, str(target), "--width", str(width), "--height", str(height)],
                   check=True)
    pathlib.Path(file.name).unlink()


def pack_tool(argv):
    """The content tool that the command line names, or the release build's."""
    return argv[1] if len(argv) > 1 else str(ROOT / "build" / "release" / "bin" / "veyrin-pack")
