#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets under tests/fuzz/corpus/<target>: small
files of each kind, well formed and slightly broken. Run again after changing it; libFuzzer
adds what it finds in its own runs elsewhere."""
import pathlib
import shutil

RAIZ = pathlib.Path(__file__).resolve().parent.parent
CORPUS = RAIZ / "tests" / "fuzz" / "corpus"
CLAVE = b"XHFHV6000843476"


def rc4(texto: bytes) -> bytes:
    if not texto or len(texto) > 100:
        return b"0"
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + CLAVE[i % len(CLAVE)]) % 256
        s[i], s[j] = s[j], s[i]
    i = j = 0
    salida = bytearray()
    for c in texto:
        i = (i + 1) % 256
        j = (j + s[i]) % 256
        s[i], s[j] = s[j], s[i]
        salida.append(c ^ s[(s[i] + s[j]) % 256])
    return bytes(salida)


def registro(texto: bytes) -> bytes:
    cifrado = rc4(texto)
    return len(cifrado).to_bytes(2, "little") + cifrado


def tto(textos) -> bytes:
    return b"".join(registro(t) for t in textos)


APUESTAS = [b"00,01,02,M0,MM,11", b"MM,MM,MM,MM,MM,MM", b"0M,1M,2M,M0,M1,M2", b"22,21,20,12,10,01"]


def escribir(objetivo: str, casos: dict) -> None:
    carpeta = CORPUS / objetivo
    shutil.rmtree(carpeta, ignore_errors=True)
    carpeta.mkdir(parents=True)
    for nombre, datos in casos.items():
        (carpeta / nombre).write_bytes(datos)


def main() -> None:
    escribir("fuzz_txt", {
        "compacto": b"000102M0MM11\r\nMMMMMMMMMMMM\r\n0m1m2mm0m1m2\r\n",
        "comas": b"00,01,02,M0,MM,11\r\n000102M0MM11\r\n",
        "guiones": b"0-0 0-1 0-2 M-0 M-M 1-1\r\n0-0 0-0 0-0 0-0 0-0 0-0",
        "mezcla-cr-lf": b"000102M0MM11\r000102M0MM11\n000102M0MM11\r\n00-01-02-M0-MM-11\r\n0001\r\n",
        "desconocidos": b"0X0102M0MM11\r\n9999999999999\r\n",
    })
    escribir("fuzz_tto", {
        "cuatro": tto([b"4-4-2-1-16-3", b"4"] + APUESTAS),
        "otras-formas": tto([b"x", b"3", b"mm,0m,12,21,22,2M,sobra", b"0-0,01,02,M0,MM,11", b"1,02,M,MM,,11"]),
        "cuenta-grande": tto([b"x", b"16777217", APUESTAS[0]]),
        "cortado": tto([b"x", b"2", APUESTAS[0], APUESTAS[1]])[:-5],
        "setenta": tto([b"Generador", b"70"] + [APUESTAS[i % 4] for i in range(70)]),
        "hallazgo-comas-en-codigos": tto([b"x", b"1", b",0,01,02,M0,MM,11"]),
    })
    escribir("fuzz_tto_vias", {
        "llanos": b"\x01" + b"".join(APUESTAS[i % 4] for i in range(130)),
        "registros": b"\x00" + b"".join(registro(APUESTAS[i % 4]) for i in range(130)),
        "hallazgo-comas-en-codigos": b"\x01" + b",0,01,02,M0,MM,11" * 70,
    })
    linea = b"40 35,5 20 4,5\r\n"
    escribir("fuzz_porcentajes", {
        "doce": linea * 12,
        "separadores": b"25;25;25;25\r\n  25-25-25-25  \r\n" + b"25 25 25 25\r\n" * 10,
        "sumas": b"60 50 10 0\r\n150 0 0 0\r\n50,5 49,5 0,4 0\r\n" + linea * 9,
        "once": linea * 11,
        "tres-valores": linea * 3 + b"10 20 30\r\n",
        "hallazgo-exponente": b"25 ,000000000000000017405544 74 0\r\n" + linea * 11,
    })
    servicio = sorted((RAIZ / "data" / "servicio").glob("*/*.xml"))
    casos = {f"servicio-{p.parent.name}-{p.name}": p.read_bytes() for p in servicio[:2]}
    casos["minima"] = (b'<q><partido num="1" equipo1="A" equipo2="B" pt0_local="1.5" pt1_local="2" pt2_local="3" '
                       b'ptM_local="4" pt0_visitante="5" pt1_visitante="6" pt2_visitante="7" ptM_visitante="8" '
                       b'ptl0_local="1" ptl1_local="2" ptl2_local="3" ptlM_local="4" ptl0_visitante="5" '
                       b'ptl1_visitante="6" ptl2_visitante="7" ptlM_visitante="8"/></q>')
    casos["html"] = b"<html><body>Error 500</body></html>"
    casos["hallazgo-dos-raices"] = casos["minima"] + b"<q/>"
    casos["hallazgo-texto-final"] = casos["minima"] + b"sobra"
    escribir("fuzz_respuesta", casos)
    nombres = ["Oviedo", "C\u00e1diz", "Legan\u00e9s", "Alav\u00e9s", "M\u00e1laga", "Betis",
               "Atl\u00e9tico de Madrid", "Sevilla", "Real Sociedad", "Osasuna", "Girona", "Celta"]
    escribir("fuzz_partidos", {
        "utf8": "\r\n".join(nombres).encode("utf-8") + b"\r\n",
        "windows-1252": "\n".join(nombres).encode("cp1252"),
        "once": "\r\n".join(nombres[:11]).encode("utf-8"),
        "hallazgo-utf8-entre-lineas": b"i\xef\n\xbb\xbfOB\n" + "\r\n".join(nombres[2:]).encode("utf-8"),
    })
    escribir("fuzz_base_xml", {
        "minima": b"<XML><BASE><NumeroJornada valor='9' /><Partidos><partido numero='1' equipo1='Otro' equipo2='X' />"
                  b"</Partidos><TipoBASE valor='2'><partido numero='1' equipo1='0' equipo2='1' /></TipoBASE></BASE></XML>",
        "resultados": b"<XML>\r\n<BASE>\r\n<NumeroJornada valor='7' />\r\n<Temporada valor='2001/2002' />\r\n"
                      b"<TipoBASE descripcion='PorResultados' valor='1'>\r\n<partido numero='1' resultados='0-0,1-0' />\r\n"
                      b"</TipoBASE>\r\n</BASE>\r\n</XML>\r\n",
        "cortada": b"<XML>\r\n<BASE>\r\n<NumeroJornada valor='7' />\r\n<Temporada valor='2001/2002",
    })
    escribir("fuzz_configuracion", {
        "normal": b"JORNADA=12\r\nTEMPORADA=2023/2024\r\n",
        "minusculas": b"jornada=07\r\nTEMPORADA=2024/2025\r\n",
        "una-linea": b"JORNADA=12\r\n",
        "fuera-de-lista": b"JORNADA=100\r\nTEMPORADA=1989/1990\r\n",
    })


if __name__ == "__main__":
    main()
