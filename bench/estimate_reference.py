#!/usr/bin/env python3
"""A straightforward Python estimate of project files, for timing wattmark-cli against.

Reads each .QVX file, takes its parameter values, curves and units, computes the annual cost of
every control method as the program does and prints one JSON array. It is the yardstick of the
command-line tool's speed, not a second implementation to rely on: it reads only what the timed
projects hold. bench/cli_estimate.sh checks that its annual costs equal the program's to the cent
before it times the two.
"""
import json
import sys


def read_project(path):
    with open(path, encoding="cp1252", errors="replace", newline="") as handle:
        lines = handle.read().splitlines()
    section, values, info = None, {}, []
    app = power = currency = None
    custom = "-"
    for raw in lines:
        key = raw.strip().upper()
        if key.startswith("[") and key.endswith("]"):
            section = key
            continue
        if section == "[APPLICATION]" and key in ("FAN", "PUMP"):
            app = key
        elif section == "[POWER]" and key in ("KW", "HP"):
            power = key
        elif section == "[CURRENCY MODE]" and key in ("0", "1", "2", "3"):
            currency = int(key)
        elif section == "[CUSTOM CURRENCY]" and key:
            custom = raw[:5]
        elif section == "[DATA ENERGY SAVER]" and len(key) >= 12 and key[0] == "P":
            tag = int(key[1:4])
            values[tag] = float(key[11:key.index(";")])
        elif section == "[INFO]" and len(info) < 14:
            info.append(raw[:60])
    return app, power, currency, custom, values, info


def estimate(path):
    app, power, currency, custom, p, info = read_project(path)
    hours = int(p[1]) * int(p[2]) * int(p[3])
    hours = 8760 if hours == 8736 else hours
    price, motor, efficiency = p[4] / 100, p[5], p[6] / 100
    incentive, drive_cost = p[8], p[9]
    kw = 1.0 if power == "KW" else 0.7457
    duty = [int(p[10 + k]) for k in range(10)]
    flow_hours = [hours * (d / 100) for d in duty]
    curves = {"drive": None, "custom_curve_1": [p[51 + k] for k in range(10)],
              "custom_curve_2": [p[61 + k] for k in range(10)]}
    if app == "FAN":
        curves["outlet_damper"] = [p[21 + k] for k in range(10)]
        curves["inlet_vane"] = [p[31 + k] for k in range(10)]
    else:
        curves["throttling_valve"] = [p[41 + k] for k in range(10)]
    methods = {"no_speed_control": hours * motor / efficiency * kw * price}
    for name, curve in curves.items():
        total = 0.0
        for k in range(10):
            ideal = (0.1 * (10 - k)) ** 3 * motor
            if curve is None:
                hourly = ideal * kw * price / (efficiency * p[20])
            else:
                hourly = ideal / curve[k] * kw * price / efficiency
            total += round(hourly, 2) * flow_hours[k]
        methods[name if name != "drive" else "variable_speed_drive"] = total
    drive = methods["variable_speed_drive"]
    ranking = sorted(methods.items(), key=lambda item: item[1])
    savings = {name: cost - drive for name, cost in methods.items() if name != "variable_speed_drive"}
    payback = {name: (drive_cost / (s + motor * incentive) if s + motor * incentive > 0 else None)
               for name, s in savings.items()}
    return {"file": path, "application": app, "annual_hours": hours, "duty_percent": duty,
            "flow_hours": flow_hours, "cost_ranking": ranking, "savings": savings, "payback": payback,
            "currency": currency, "custom": custom, "info": info}


if __name__ == "__main__":
    print(json.dumps([estimate(path) for path in sys.argv[1:]]))
