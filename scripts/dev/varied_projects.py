#!/usr/bin/env python3
"""Writes many varied project files (.QVX) for comparing the program's outputs before and after a
change that must not alter any figure: fans and pumps, kW and HP, every currency mode, hours,
prices, efficiencies, duty cycles (some not adding up to 100 %), curves, incentives and info lines.

    scripts/dev/varied_projects.py FOLDER [COUNT] [SEED]
"""
import random
import sys
from pathlib import Path


def curve(rng, start, falling):
    points, value = [], start
    for _ in range(10 if start is not None else 0):
        points.append(value)
        value = max(0.0, value - rng.uniform(0.0, falling))
    return points


def project(rng, index):
    app = rng.choice(["FAN", "PUMP"])
    power = rng.choice(["KW", "HP"])
    currency = rng.choice([0, 1, 2, 3])
    values = {
        1: rng.choice([24, 16, 8, 12, rng.randint(1, 24)]),
        2: rng.choice([7, 5, rng.randint(1, 7)]),
        3: rng.choice([52, 50, rng.randint(1, 52)]),
        4: f"{rng.choice([0.08, 0.125, 0.2, 0.31, rng.uniform(0.01, 40)]):.2f}",
        5: f"{rng.choice([0.75, 5.5, 37, 75, 150, 315, rng.uniform(0.2, 2000)]):.1f}",
        6: f"{rng.uniform(70, 97):.1f}",
        7: f"{rng.uniform(90, 99):.1f}",
        8: f"{rng.choice([0, 0, 10, 20, rng.uniform(0, 60)]):.1f}",
        9: rng.choice([0, 1500, 12000, rng.randint(100, 500000)]),
    }
    duty = [rng.randint(0, 30) for _ in range(10)]
    if rng.random() < 0.85:  # most duty cycles add up to 100 %
        total = sum(duty) or 1
        duty = [round(d * 100 / total) for d in duty]
        duty[rng.randrange(10)] += 100 - sum(duty)
        duty = [max(0, d) for d in duty]
    for k, d in enumerate(duty):
        values[10 + k] = d
    fan_law = [1.0, 0.729, 0.512, 0.343, 0.216, 0.125, 0.064, 0.027, 0.008, 0.001]
    lines = []
    for number in range(1, 73):
        if number in values:
            text = str(values[number])
        elif number == 20:
            text = f"{rng.uniform(0.5, 1.0):.3f}"
        elif 21 <= number <= 70:
            block, point = divmod(number - 21, 10)
            base = [1.0 - 0.1 * point * rng.uniform(0.2, 1.0) for _ in range(1)][0]
            if block == 0 and rng.random() < 0.5:
                base = fan_law[point] * rng.uniform(0.9, 1.1)
            text = f"{max(0.0, min(1.2, base)):.3f}"
        else:
            text = str(rng.choice([0, 1]))
        lines.append(f"P{number:03d}=A1-{number:02d}={text};".ljust(34))
    info = [rng.choice(["", "Anna Berg", "Jörg Müller", "Łukasz Wójcik"]), "",
            rng.choice(["", "Stadtwerke Nord", "Vattenverket"]), "", "", "", "", "", "",
            f"Project {index}", rng.choice(["Custom Control 1", "Bypass"]), rng.choice(["Custom Control 2", "Two speed"])]
    text = ["[FILE INFO]", "", "FILE TYPE  : QUENVAR ENERGY FILE 1.01.03", "DATE       : 12 Dec 2026", "",
            "[APPLICATION]", "", app, "", "[POWER]", "", power, "", "[CURRENCY MODE]", "", str(currency), "",
            "[CUSTOM CURRENCY]", "", rng.choice(["kr", "CHF", "zł", "-"]) if currency == 3 else "-", "",
            "[DATA ENERGY SAVER]", ""] + lines + ["", "[INFO]"] + info
    return "\r\n".join(text) + "\r\n"


def main():
    folder = Path(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 38)
    folder.mkdir(parents=True, exist_ok=True)
    for index in range(count):
        (folder / f"project{index:03d}.QVX").write_bytes(project(rng, index).encode("cp1252", errors="replace"))


main()
