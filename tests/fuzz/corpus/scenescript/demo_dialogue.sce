// 모래 사막 · 스콜피
*SCENE stage6

*LOADTALK
1 Data\Scene\Sound\tavro.ogg
*LOADTALK
2 Data\Scene\Sound\bexil.ogg
*LOADTALK
3 Data\Scene\Sound\sorrin.ogg
*LOADTALK
4 Data\Stage6\Talk\guardian.ogg
*LOADSND
1 Data\Scene\Sound\chime.wav
*LOADIMG
1 Data\Scene\Image\box.bmp
*LOADIMG
2 Data\Scene\Image\tavro.bmp
*LOADIMG
3 Data\Scene\Image\bexil.bmp
*LOADIMG
4 Data\Scene\Image\sorrin.bmp
*LOADIMG
5 Data\Stage6\Talk\guardian.bmp
*LOADIMG
6 Data\Stage6\Talk\words1.bmp
**EVENT
0 0,0
1 25	 4 1 0,0
0 1 0	0,0
1,0,320	6,20,340	 5,456,128	  0,0,0
0,0,0	0,0,0	 0,0,0	  0,0,0
스콜피: 스스스... 모래 사막의 모래 아래로 끌고 가 주마!
*LOADIMG
7 Data\Stage6\Talk\words2.bmp
**EVENT
1 0,0
2 25	 1 0 0,0
0 1 0	0,0
1,0,320	7,20,340	 2,24,128	  0,0,0
0,0,0	0,0,0	 0,0,0	  0,0,0
타브로: 네가 이 소동의 주인이구나!
*LOADIMG
8 Data\Stage6\Talk\words3.bmp
**EVENT
2 0,0
3 25	 2 0 0,0
0 1 0	0,0
1,0,320	8,20,340	 3,24,128	  0,0,0
0,0,0	0,0,0	 0,0,0	  0,0,0
벡실: 내 용들이 가만있지 않을 거다.
*LOADIMG
9 Data\Stage6\Talk\words4.bmp
**EVENT
3 0,0
4 25	 3 0 0,0
0 1 0	0,0
1,0,320	9,20,340	 4,24,128	  0,0,0
0,0,0	0,0,0	 0,0,0	  0,0,0
소린: 다들 조심하세요. 강한 기운이 느껴져요.
*LOADIMG
10 Data\Stage6\Talk\words5.bmp
**EVENT
0 0,0
5 25	 4 0 0,0
0 1 0	0,0
1,0,320	10,20,340	 5,456,128	  0,0,0
0,0,0	0,0,0	 0,0,0	  0,0,0
스콜피: 내 독침을 피할 수 있을까?
