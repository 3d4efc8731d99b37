"""The pixels of a screenshot as the browser writes it (a PNG), decoded by Debian's python3-pil
in C, for the tests that look at what the page draws: only the pixels a test reads are turned
into Python values."""

import io

from PIL import Image


class _Row:
    """One row of pixels: row[x] is (r, g, b); a slice gives a list of them."""

    def __init__(self, pixels, y, width):
        self.pixels, self.y, self.width = pixels, y, width

    def __getitem__(self, x):
        if isinstance(x, slice):
            return [self.pixels[i, self.y] for i in range(*x.indices(self.width))]
        if not -self.width <= x < self.width:
            raise IndexError("pixel %d of a row %d wide" % (x, self.width))
        return self.pixels[x % self.width, self.y]


class _Rows:
    def __init__(self, pixels, width, height):
        self.pixels, self.width, self.height = pixels, width, height

    def __len__(self):
        return self.height

    def __getitem__(self, y):
        if not -self.height <= y < self.height:
            raise IndexError("row %d of a picture %d high" % (y, self.height))
        return _Row(self.pixels, y % self.height, self.width)


def decode_png(data):
    """(width, height, rows) of a PNG, where rows[y][x] is the pixel's (r, g, b)."""
    with Image.open(io.BytesIO(data)) as image:
        picture = image.convert("RGB")
    width, height = picture.size
    return width, height, _Rows(picture.load(), width, height)
