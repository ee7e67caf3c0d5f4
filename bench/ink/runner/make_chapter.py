#!/usr/bin/env python3
# Writes the runner benchmark chapter: a hero, a characteristic and 40 other variables, and a ring of
# knots that count their visits, each with a speaker line, a narration line and one tag; the last knot
# leads back to the first, so the chapter never ends. Usage: make_chapter.py KNOTS OUT.ink
import sys

knots = int(sys.argv[1])
out = ['VAR mainCharacter = "Anna"', 'VAR trust = 0']
out += [f'VAR flag_{i} = {i}' for i in range(40)]
out.append('-> scene_of_the_chapter_0')
for i in range(knots):
    nxt = f'scene_of_the_chapter_{(i + 1) % knots}'
    out.append(f'=== scene_of_the_chapter_{i} ===')
    out.append(f'Anna: Line {i}, seen {{scene_of_the_chapter_{i}}} times. #SetEmotion(calm)')
    out.append(f'Bob walks on{{scene_of_the_chapter_{i} > 1: again|}}.')
    out.append(f'~ trust = trust + 1')
    out.append(f'-> {nxt}')
open(sys.argv[2], 'w').write('\n'.join(out) + '\n')
