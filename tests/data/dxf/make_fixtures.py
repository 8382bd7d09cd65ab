#!/usr/bin/python3
"""Writes the small DXF drawings the import tests read (Debian's python3-ezdxf).

Run from this folder: /usr/bin/python3 make_fixtures.py. The drawings are kept
in the repository; this script tells how they were made.
"""
import math
import ezdxf


def entities():
    """Every entity kind the import maps, in metres."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6  # metres
    msp = doc.modelspace()
    for name in ("Budynek", "Trawnik", "woda", "Rabata", "Chodnik", "Ogrodzenie", "Drzewa", "Opisy", "Linie"):
        doc.layers.add(name)
    # A house: a closed lightweight polyline.
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 8), (0, 8)], close=True, dxfattribs={"layer": "Budynek"})
    # A lawn hatched round a hole (a planting bed left out of it).
    hatch = msp.add_hatch(dxfattribs={"layer": "Trawnik"})
    hatch.paths.add_polyline_path([(-20, -20), (40, -20), (40, 30), (-20, 30)], is_closed=True, flags=1)
    hatch.paths.add_polyline_path([(20, 10), (25, 10), (25, 15), (20, 15)], is_closed=True, flags=16)
    # A pond: a circle.
    msp.add_circle((30, 20), 3, dxfattribs={"layer": "woda"})
    # Flower beds: an upright ellipse and one turned by 30 degrees.
    msp.add_ellipse((-10, 0), major_axis=(4, 0), ratio=0.5, dxfattribs={"layer": "Rabata"})
    msp.add_ellipse((-10, 15), major_axis=(4 * math.cos(math.radians(30)), 4 * math.sin(math.radians(30))),
                    ratio=0.5, dxfattribs={"layer": "Rabata"})
    # A path: an old-style polyline, closed, one edge bulged into a half circle.
    path = msp.add_polyline2d([(12, 0), (18, 0), (18, 4), (12, 4)], close=True, dxfattribs={"layer": "Chodnik"})
    path.vertices[1].dxf.bulge = 1.0  # from (18,0) to (18,4): a half circle of radius 2 bulging east
    # A fence: a line, a lightweight polyline with a bulged edge, an arc.
    msp.add_line((-20, -22), (40, -22), dxfattribs={"layer": "Ogrodzenie"})
    msp.add_lwpolyline([(-20, 32, 0, 0, 0), (0, 32, 0, 0, -0.5), (10, 32)], format="xyseb",
                       dxfattribs={"layer": "Ogrodzenie"})
    msp.add_arc((40, 30), 10, 0, 90, dxfattribs={"layer": "Ogrodzenie"})
    # Trees: a block, and a block of blocks, inserted scaled and turned.
    tree = doc.blocks.new("DRZEWO")
    tree.add_circle((0, 0), 1, dxfattribs={"layer": "0"})
    tree.add_line((-1, 0), (1, 0), dxfattribs={"layer": "0"})
    clump = doc.blocks.new("KEPA")
    clump.add_blockref("DRZEWO", (10, 0), dxfattribs={"xscale": 1.5, "yscale": 1.5, "rotation": 45, "layer": "0"})
    clump.add_blockref("DRZEWO", (0, 0), dxfattribs={"layer": "0"})
    msp.add_blockref("DRZEWO", (5, 25), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 30, "layer": "Drzewa"})
    msp.add_blockref("KEPA", (-30, 10), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90, "layer": "Drzewa"})
    # Labels: a text and a multi-line text.
    msp.add_text("Dom", dxfattribs={"layer": "Opisy", "height": 0.5, "insert": (1, 1)})
    msp.add_mtext("Taras\\Pkamienny", dxfattribs={"layer": "Opisy", "char_height": 0.3, "insert": (12, 6)})
    # A spline through control points.
    msp.add_open_spline([(0, -10), (5, -5), (10, -15), (15, -10)], dxfattribs={"layer": "Linie"})
    # What a site plan cannot hold: a point and a mesh.
    msp.add_point((0, 0), dxfattribs={"layer": "Linie"})
    mesh = msp.add_mesh(dxfattribs={"layer": "Linie"})
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0)]
        data.faces = [(0, 1, 2)]
    doc.saveas("entities.dxf")


def millimetres():
    """A lawn of 10 x 5 m drawn in millimetres."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 4
    doc.layers.add("TRAWNIK")
    doc.modelspace().add_lwpolyline([(0, 0), (10000, 0), (10000, 5000), (0, 5000)], close=True,
                                    dxfattribs={"layer": "TRAWNIK"})
    doc.saveas("millimetres.dxf")


def site_plan():
    """The sample surveyor's drawing shipped with the program: a plot of
    32 x 24 m with a house, a terrace, a drive, paths, a lawn, beds, a hedge,
    trees and a pond, in metres on Polish layer names."""
    doc = ezdxf.new("R2010")
    doc.header["$INSUNITS"] = 6
    msp = doc.modelspace()
    layers = {"Granica_dzialki": 7, "Budynek": 1, "Taras_kostka": 8, "Podjazd": 8, "Chodnik": 8, "Trawnik": 3,
              "Rabaty": 30, "Zywoplot": 94, "Drzewa": 96, "Oczko_wodne": 5, "Opisy": 7}
    for name, colour in layers.items():
        doc.layers.add(name, color=colour)
    msp.add_lwpolyline([(0, 0), (32, 0), (32, 24), (0, 24)], close=True, dxfattribs={"layer": "Granica_dzialki"})
    msp.add_lwpolyline([(3, 14), (15, 14), (15, 22), (3, 22)], close=True, dxfattribs={"layer": "Budynek"})
    msp.add_lwpolyline([(6, 10.5), (13, 10.5), (13, 14), (6, 14)], close=True, dxfattribs={"layer": "Taras_kostka"})
    msp.add_lwpolyline([(15, 17), (32, 17), (32, 21), (15, 21)], close=True, dxfattribs={"layer": "Podjazd"})
    msp.add_lwpolyline([(9, 1.2), (10.2, 1.2), (10.2, 10.5), (9, 10.5)], close=True, dxfattribs={"layer": "Chodnik"})
    lawn = msp.add_hatch(dxfattribs={"layer": "Trawnik"})
    lawn.paths.add_polyline_path([(1.2, 1.2), (30.8, 1.2), (30.8, 15.8), (15, 15.8), (15, 14), (13, 14),
                                  (13, 10.5), (6, 10.5), (6, 14), (3, 14), (3, 15.8), (1.2, 15.8)],
                                 is_closed=True, flags=1)
    lawn.paths.add_polyline_path([(9, 1.2), (10.2, 1.2), (10.2, 10.5), (9, 10.5)], is_closed=True, flags=16)
    lawn.paths.add_polyline_path([(22, 6), (26, 6), (26, 9), (22, 9)], is_closed=True, flags=16)
    msp.add_ellipse((24, 7.5), major_axis=(2, 0), ratio=0.75, dxfattribs={"layer": "Oczko_wodne"})
    msp.add_lwpolyline([(0.2, 0.2, 0, 0, 0), (10, 0.2, 0, 0, 0), (10, 1.0, 0, 0, 0), (0.2, 1.0)], format="xyseb",
                       close=True, dxfattribs={"layer": "Rabaty"})
    msp.add_lwpolyline([(18, 2.5, 0, 0, 0.4), (28, 2.5, 0, 0, 0), (28, 4), (18, 4)], format="xyseb", close=True,
                       dxfattribs={"layer": "Rabaty"})
    msp.add_lwpolyline([(31.2, 1.2), (31.8, 1.2), (31.8, 16.5), (31.2, 16.5)], close=True,
                       dxfattribs={"layer": "Zywoplot"})
    tree = doc.blocks.new("DRZEWO")
    tree.add_circle((0, 0), 1.0, dxfattribs={"layer": "0"})
    tree.add_line((-0.3, 0), (0.3, 0), dxfattribs={"layer": "0"})
    tree.add_line((0, -0.3), (0, 0.3), dxfattribs={"layer": "0"})
    for x, y, s in ((4, 5, 1.5), (27, 13, 2.0), (19, 11, 1.2)):
        msp.add_blockref("DRZEWO", (x, y), dxfattribs={"layer": "Drzewa", "xscale": s, "yscale": s})
    for text, x, y, h in (("DOM", 7.5, 17.5, 0.8), ("TARAS", 8, 12, 0.4), ("PODJAZD", 22, 18.5, 0.5),
                          ("Ogród – działka nr 124/7", 1, 22.5, 0.35)):
        msp.add_text(text, dxfattribs={"layer": "Opisy", "height": h, "insert": (x, y)})
    doc.saveas("../../../data/samples/Plan_dzialki.dxf")


if __name__ == "__main__":
    entities()
    millimetres()
    site_plan()
