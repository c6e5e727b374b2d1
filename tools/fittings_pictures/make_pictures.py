#!/usr/bin/python3
"""Writes the component drawings of the fittings dialogs (pipesizing/pictures/*.svg).

Simple line drawings in a 90 x 75 box (the butterfly legend 50 x 35), black on white, except the
coloured start drawing of the area-change tab. Run from the top of the tree; the output is
committed, the build only embeds it.
"""
import os

OUT = os.path.join("pipesizing", "pictures")
INK = "#000"


def svg(body, w=90, h=75):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<g fill="none" stroke="{INK}" stroke-width="1.5" font-family="sans-serif" font-size="9">{body}</g></svg>\n')


def line(x1, y1, x2, y2, **kw):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {extra}/>'


def path(d, **kw):
    extra = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in kw.items())
    return f'<path d="{d}" {extra}/>'


def text(x, y, s):
    return f'<text x="{x}" y="{y}" stroke="none" fill="{INK}">{s}</text>'


def pipe(x1, x2, top=30, bottom=45):
    return line(x1, top, x2, top) + line(x1, bottom, x2, bottom)


def arrow(x1, y, x2):
    head = -4 if x2 > x1 else 4
    return line(x1, y, x2, y) + path(f"M{x2 + head},{y - 3} L{x2},{y} L{x2 + head},{y + 3}")


def stem(x, top, bottom):
    return line(x, top, x, bottom) + line(x - 8, top, x + 8, top)


def flanges(*xs):
    return "".join(line(x, 24, x, 51) for x in xs)


pictures = {}

# Bends: screwed 90-degree elbow, mitre bend, smooth bend with r and d.
pictures["bend_0"] = svg(pipe(5, 40) + path("M40,30 H52 V70 M40,45 H37 V70") .replace("H37", "H37") +
                         "".join(line(x, 28, x, 47) for x in (8, 11, 14)) + "".join(line(35, y, 54, y) for x in [0] for y in (64, 67)))
pictures["bend_1"] = svg(path("M5,30 H55 L55,30 L55,70 M5,45 H40 V70") + line(40, 45, 55, 30, stroke_dasharray="3,2"))
pictures["bend_2"] = svg(path("M5,30 H35 A28,28 0 0 1 63,58 V72 M5,45 H35 A13,13 0 0 1 48,58 V72") +
                         line(35, 58, 48, 58, stroke_width="0.8") + text(37, 55, "r") + line(66, 58, 66, 72, stroke_width="0.8") +
                         text(69, 68, "d") + path("M35,58 m-1.5,0 a1.5,1.5 0 1 0 3,0 a1.5,1.5 0 1 0 -3,0"))

# Valves in the order of the type list: angle, ball, butterfly, cylindrical, gate, globe, plug, poppet, three-way.
body = '<circle cx="45" cy="37" r="13"/>'
pictures["valve_0"] = svg(pipe(5, 33) + path("M33,27 H57 V50 H33 Z") + line(40, 50, 40, 72) + line(50, 50, 50, 72) + stem(45, 8, 27))
pictures["valve_1"] = svg(pipe(5, 32) + pipe(58, 85) + '<circle cx="45" cy="37" r="14"/>' + line(31, 32, 59, 32) + line(31, 42, 59, 42) + stem(45, 8, 23))
pictures["valve_2"] = svg(pipe(5, 85, 28, 46) + flanges(30, 60) + '<ellipse cx="45" cy="37" rx="3" ry="9" fill="#000"/>' + stem(45, 6, 28), h=74)
pictures["valve_3"] = svg(pipe(5, 30) + pipe(60, 85) + path("M30,24 H60 V51 H30 Z") + path("M38,30 H52 V45 H38 Z") + stem(45, 6, 24))
pictures["valve_4"] = svg(pipe(5, 32) + pipe(58, 85) + path("M32,22 L58,22 L58,52 L32,52 Z") + path("M41,26 L49,26 L47,45 L43,45 Z", fill="#000") + stem(45, 4, 22))
pictures["valve_5"] = svg(pipe(5, 32) + pipe(58, 85) + body.replace('cy="37"', 'cy="37" ') + path("M32,37 C40,37 40,45 45,45 C50,45 50,30 58,30") + stem(45, 6, 24))
pictures["valve_6"] = svg(pipe(5, 32) + pipe(58, 85) + path("M32,24 H58 V51 H32 Z") + path("M39,27 H51 L49,48 H41 Z") + line(41, 37, 49, 37) + stem(45, 6, 24))
pictures["valve_7"] = svg(pipe(5, 32) + pipe(58, 85) + body + path("M37,40 H53", stroke_width="3") + stem(45, 6, 40))
pictures["valve_8"] = svg(pipe(5, 32) + pipe(58, 85) + path("M38,48 V72 M52,48 V72") + body + line(45, 26, 45, 48) + stem(45, 6, 24))

# Check valves: swing disc, lift disc in a globe body, tilting disc, globe body with a stem.
pictures["checkvalve_0"] = svg(pipe(5, 30) + pipe(60, 85) + path("M30,22 H60 V53 H30 Z") + line(40, 24, 46, 48, stroke_width="3") +
                               '<circle cx="40" cy="24" r="2" fill="#000"/>' + arrow(10, 62, 30))
pictures["checkvalve_1"] = svg(pipe(5, 31) + pipe(59, 85) + body + line(38, 40, 52, 40, stroke_width="3") + line(45, 40, 45, 26) + arrow(10, 62, 30))
pictures["checkvalve_2"] = svg(pipe(5, 85, 28, 46) + flanges(30, 60) + line(40, 30, 50, 44, stroke_width="3") + '<circle cx="45" cy="37" r="2" fill="#000"/>' + arrow(10, 62, 30))
pictures["checkvalve_3"] = svg(pipe(5, 31) + pipe(59, 85) + body + line(38, 42, 52, 42, stroke_width="3") + stem(45, 6, 42) + arrow(10, 62, 30))

# Orifices: thin plate, thick orifice.
pictures["orifice_0"] = svg(pipe(5, 85) + line(45, 22, 45, 34, stroke_width="3") + line(45, 41, 45, 53, stroke_width="3") + arrow(10, 62, 30))
pictures["orifice_1"] = svg(pipe(5, 85) + path("M40,24 H52 V34 H40 Z M40,41 H52 V51 H40 Z", fill="#000") + arrow(10, 62, 30))


# Area changes, numbered like the type options: each with the pipe area, the other area and the angle.
def area_change(kind, colour=False):
    """Flow from left to right: kinds 0 and 2 contract, 1 and 3 expand; the pipe is on the left
    for kinds 0 and 3 and on the right for kinds 1 and 2."""
    big, small = (22, 53), (31, 44)
    left, right = (big, small) if kind in (0, 2) else (small, big)
    ink_pipe = ' stroke="#0000c0"' if colour else ""
    parts = [f'<g{ink_pipe}>', line(5, left[0], 38, left[0]), line(5, left[1], 38, left[1]),
             line(38, left[0], 52, right[0]), line(38, left[1], 52, right[1]),
             line(52, right[0], 85, right[0]), line(52, right[1], 85, right[1]), "</g>"]
    pipe_side_left = kind in (0, 3)
    labels = ("A(pipe)", "A") if pipe_side_left else ("A", "A(pipe)")
    parts.append(text(4, 68, labels[0]) + text(56, 68, labels[1]))
    parts.append(text(42, 15, "&#956;"))
    flow = arrow(10, 8, 30)
    if colour:
        flow = flow.replace("<line", '<line stroke="#c00000"').replace("<path", '<path stroke="#c00000"')
    parts.append(flow)
    return svg("".join(parts), h=73 if kind == 1 else 75)


for k in range(4):
    pictures[f"areachange_{k}"] = area_change(k)
pictures["areachange_start"] = area_change(0, colour=True)

# Entrances and exits: flow from a tank into the pipe, from the pipe into a tank.
tank_left = path("M30,5 V70 M5,5 V70 H30") + line(5, 15, 30, 15, stroke_dasharray="3,2")
pictures["entrance_0"] = svg(tank_left + pipe(30, 85) + arrow(40, 37, 70))
tank_right = path("M60,5 V70 M85,5 V70 H60") + line(60, 15, 85, 15, stroke_dasharray="3,2")
pictures["entrance_1"] = svg(pipe(5, 60) + tank_right + arrow(15, 37, 45))


# Others: orifice meter, nozzle, venturi (each with a gauge), a box meter, a honeycomb, a screen, two tees.
def gauge(x1, x2):
    return line(x1, 30, x1, 16) + line(x2, 30, x2, 16) + path(f"M{x1},16 H{x2}") + '<circle cx="45" cy="11" r="6"/>' + line(45, 11, 48, 7)


pictures["other_0"] = svg(pipe(5, 85) + line(45, 30, 45, 34, stroke_width="3") + line(45, 41, 45, 45, stroke_width="3") + gauge(35, 55))
pictures["other_1"] = svg(pipe(5, 85) + path("M38,30 C44,30 48,34 52,34 M38,45 C44,45 48,41 52,41") + gauge(32, 58))
pictures["other_2"] = svg(line(5, 30, 30, 30) + line(5, 45, 30, 45) + path("M30,30 L40,34 L50,34 L85,30 M30,45 L40,41 L50,41 L85,45") + gauge(22, 45))
pictures["other_3"] = svg(pipe(5, 35) + pipe(55, 85) + path("M35,27 H55 V48 H35 Z") + line(45, 27, 45, 17) + '<circle cx="45" cy="11" r="6"/>')
pictures["other_4"] = svg(pipe(5, 85) + "".join(line(x, 30, x, 45) for x in range(35, 57, 4)) + "".join(line(35, y, 55, y) for y in (34, 38, 42)))
pictures["other_5"] = svg(pipe(5, 85) + path("M45,30 L47,33 L43,36 L47,39 L43,42 L45,45", stroke_width="1") + line(45, 26, 45, 49, stroke_dasharray="2,2"))
pictures["other_6"] = svg(pipe(5, 38) + pipe(52, 85) + path("M38,45 V70 M52,45 V70") + arrow(10, 37, 80))
pictures["other_7"] = svg(pipe(5, 38) + path("M38,45 V70 M52,45 V70 M52,30 H85 M52,45 H85 M85,30 V45") + path("M10,37 H45 V65 M42,61 L45,65 L48,61"))

# The butterfly legend: three disc sections lettered A, B, C.
legend = "".join(f'<ellipse cx="{x}" cy="13" rx="3" ry="9" {fill}/>' + text(x - 3, 33, letter)
                 for x, letter, fill in ((9, "A", 'fill="#000"'), (25, "B", ""), (41, "C", 'stroke-dasharray="2,1"')))
pictures["butterfly"] = svg(legend, w=50, h=35)

os.makedirs(OUT, exist_ok=True)
for name, content in pictures.items():
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(content)
print(len(pictures), "drawings")
